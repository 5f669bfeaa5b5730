/*
 * Keeps pairs of touching solids from one step to the next and turns changes in them into hook
 * calls. Confirm marks a pair as met, Report then closes the step by reading those marks and
 * queueing news, and Tell runs the hooks from that queue. Report calls no hooks itself, so the map
 * is not walked while they run.
 */
#include "engine/physics/detail/Touches.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/Motion.h"

namespace Engine::Physics {
namespace {

// A live collider is not enough: its solid must still carry the serial that the pair is filed
// under.
bool IsStill(const Ref<Collider>& collider, std::uint64_t serial) {
    return collider && collider->AsSolid().serial == serial;
}

}  // namespace

void Touches::Confirm(Solid& a, Solid& b, Vec3 point, Vec3 normal) {
    // Puts the lower serial first, so that serials 7 and 3 share the entry {3, 7} whichever way
    // they come. The normal turns with the swap.
    if (a.serial > b.serial) return Confirm(b, a, point, -normal);

    Touch& touch = _touches[{a.serial, b.serial}];
    // The old phase is carried over: Enter in an entry just made, Stay in one already reported.
    touch = {&a.collider, &b.collider, point, normal, touch.phase, true};
}

void Touches::Report(bool (*wasTested)(const Solid&)) {
    for (auto entry = _touches.begin(); entry != _touches.end();) {
        auto& [serials, touch] = *entry;
        // Reads the mark and clears it, so the next step starts unconfirmed.
        const bool isConfirmed = std::exchange(touch.isConfirmed, false);
        const bool areThere = IsStill(touch.a, serials.first) && IsStill(touch.b, serials.second);
        // `areThere` comes first, because `wasTested` dereferences both colliders.
        if (!areThere || (!isConfirmed && (wasTested(touch.a->AsSolid()) || wasTested(touch.b->AsSolid())))) {
            touch.phase = Phase::Exit;
            _news.push_back(touch);
            entry = _touches.erase(entry);
            continue;
        }

        // Contacts fall silent while their bodies sleep.
        if (isConfirmed || _kind == Kind::Trigger) _news.push_back(touch);
        // Set after the copy was queued, so the news still says Enter.
        touch.phase = Phase::Stay;
        ++entry;
    }
}

void Touches::Tell() {
    for (const Touch& touch : _news) {
        // What an earlier hook has switched off or despawned touches nothing any more.
        const auto isThere = [&](const Ref<Collider>& collider) {
            // An exit is still told to a collider that is switched off, as long as it exists.
            return collider && (touch.phase == Phase::Exit || collider->AsSolid().IsPresent());
        };
        if (!isThere(touch.a) || !isThere(touch.b)) continue;

        Tell(touch.phase, {*touch.a, *touch.b, touch.point, touch.normal});
        // The first call's hooks may have destroyed either collider, hence the second look.
        if (touch.a && touch.b) Tell(touch.phase, {*touch.b, *touch.a, touch.point, -touch.normal});
    }
    _news.clear();
}

void Touches::Tell(Phase phase, const Collision& collision) const {
    static constexpr std::array ContactHooks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                             &Component::OnCollisionExit};
    static constexpr std::array TriggerHooks{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                             &Component::OnTriggerExit};
    const auto hook = static_cast<std::size_t>(phase);
    // Contact hooks count from 0 and trigger hooks from 3, so a trigger's Stay is 1 + 3 = 4.
    const auto heard = static_cast<TouchHook>(hook + (_kind == Kind::Contact ? 0 : 3));

    Object* own = &collision.own.Owner();
    const Motion* motion = collision.own.AsSolid().motion;
    // Null when the body sits on the collider's own object, which would otherwise hear the same
    // touch twice.
    Object* ofBody = motion && &motion->body.Owner() != own ? &motion->body.Owner() : nullptr;
    for (Object* object : {own, ofBody}) {
        if (!object || !object->Hears(heard) || !object->IsActiveInScene() || !collision.other.Identity().IsAlive())
            continue;

        _kind == Kind::Contact ? object->NotifyTouch(heard, ContactHooks[hook], collision)
                               : object->NotifyTouch(heard, TriggerHooks[hook], collision.other);
    }
}

}  // namespace Engine::Physics
