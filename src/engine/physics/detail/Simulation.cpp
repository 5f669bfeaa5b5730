#include "engine/physics/detail/Simulation.h"

#include "engine/physics/Joints.h"
#include "engine/physics/detail/Motion.h"
#include "engine/physics/detail/Space.h"

namespace Engine::Physics {
namespace {

/// Bullet looks for contacts a little way around each shape.
constexpr Vec3 Nearby{0.04f};

/// At most this many ragdolls are awake at once, unless more are still coming down. In a fight with more bodies
/// falling than this, nobody watches the oldest settle: once it has lain a second and no limb is faster than a slow
/// creep, it sleeps where it lies. It still takes hits, and whatever wakes a sleeping body wakes it.
constexpr std::size_t AwakeRagdollBudget = 2;

/// The group of the ragdoll that a motion is part of, or null.
const Cluster* RagdollOf(const Motion& motion) {
    return !motion.solids.empty() && motion.solids[0]->IsRagdollPart() ? motion.solids[0]->family : nullptr;
}

bool IsMoving(const Solid& solid) {
    return solid.motion && solid.motion->IsAwake();
}

bool HasChanged(const Solid& solid) {
    return !solid.changed.IsEmpty();
}

Motion* IfAwake(RigidBody* body) {
    return body && !body->IsSleeping() ? &body->AsMotion() : nullptr;
}

bool SetsOffTrigger(const Solid& a, const Solid& b) {
    if (&a == &b || (!a.IsTrigger() && !b.IsTrigger()) || (a.IsScenery() && b.IsScenery())) return false;
    return !b.family && b.IsPresent() && !(a.motion && a.motion == b.motion) && a.Overlaps(b);
}

}  // namespace

void Simulation::Step() {
    std::erase_if(_glides, [](const Glide& glide) { return glide.time != Time::Now(); });
    Space::Get().CatchUp();
    AnswerMoves();

    if (!_awake.empty()) {
        MoveBodies();
        _contacts.Report(IsMoving);
        for (Motion* motion : _moving) motion->SleepIfCalm(_joined);
        KeepRagdollsWithinBudget();
    } else if (_hasDepartures) {
        _contacts.Report(IsMoving);
    }
    _hasDepartures = false;
    TestTriggers();

    _triggers.Tell();
    _contacts.Tell();
}

void Simulation::AnswerMoves() {
    for (std::size_t index = 0; index < _moved.size(); ++index) {
        if (RigidBody* body = _moved[index]) body->AsMotion().AnswerMove();
    }
    _moved.clear();

    for (Collider* collider : _changed) {
        if (!collider || collider->IsTrigger()) continue;

        const Solid& solid = collider->AsSolid();
        if (!solid.IsCharacter() && !(solid.motion && solid.motion->IsDynamic()))
            WakeWithin(solid.changed, solid.meets);
    }
}

void Simulation::WakeWithin(const Bounds& bounds, LayerMask layers, bool wasRagdoll) {
    if (bounds.IsEmpty()) return;

    Space::Get().VisitLeaves(Area{Grown(bounds, Nearby)}, layers, [&](Occupant& occupant) {
        const Solid* solid = occupant.isCluster ? nullptr : &static_cast<Solid&>(occupant);
        if (solid && solid->motion && !(wasRagdoll && solid->IsRagdollPart())) solid->motion->Wake();
    });
}

void Simulation::MoveBodies() {
    ++_step;
    _neighbours.clear();
    // By index: the list grows.
    for (std::size_t index = 0; index < _awake.size(); ++index) WakeNeighbours(*_awake[index]);

    // Parents first, because putting an object somewhere drags its children along. Trees are shallow, and a stable
    // sort would take memory in every step.
    _moving.clear();
    int deepest = 0;
    for (const Motion* motion : _awake) deepest = std::max(deepest, motion->Depth());
    for (int depth = 0; depth <= deepest; ++depth) {
        for (Motion* motion : _awake) {
            if (motion->Depth() == depth) _moving.push_back(motion);
        }
    }

    Dynamics& dynamics = Dynamics::Get();
    for (Motion* motion : _moving) motion->BeginStep();
    // In an order that no tree sways, for the solver's sake.
    std::ranges::sort(_neighbours, {}, &Solid::serial);
    for (Solid* solid : _neighbours) {
        if (!IsMoving(*solid) && solid->shape) dynamics.BringStandIn(*solid);
    }
    CollectJoints();

    _found.clear();
    dynamics.Step(_joints, _found);
    for (const Contact& contact : _found) _contacts.Confirm(*contact.a, *contact.b, contact.point, contact.normal);

    for (Motion* motion : _moving) motion->SettleStep();
    for (Motion* motion : _moving) motion->FinishStep();
}

void Simulation::WakeNeighbours(Motion& motion) {
    for (const Joint* joint : motion.joints) {
        if (Motion* other = motion.Across(*joint)) other->Rouse();
    }

    const std::vector<Solid*>& parts = motion.AsActor().solids;
    if (parts.empty()) return;

    Space& space = Space::Get();
    space.CatchUp();
    if (motion.nearbyStep != _step) FindNearby(motion);

    const Solid& own = *parts[0];
    const auto meet = [&](Solid& solid) {
        if (IsMoving(solid) || !Collide(own, solid)) return;

        if (solid.motion && motion.IsLively()) solid.motion->Rouse();
        _neighbours.push_back(&solid);
    };
    for (Solid* solid : motion.nearbySolids) meet(*solid);
    // A cluster holds only solids of groups, which a ragdoll's part passes through.
    if (own.IsRagdollPart()) return;

    // As `Space::Visit` does: a cluster's members are posed only when it is near.
    Bounds bounds;
    for (const Solid* part : parts) bounds.Include(part->bounds);
    const Area area{Grown(bounds, Nearby)};
    for (Cluster* cluster : motion.nearbyClusters) {
        if (!(cluster->layers & own.meets).bits || !area.Touches(cluster->bounds) || !area.Touches(cluster->sphere))
            continue;

        for (Solid* solid : cluster->members) {
            if (!(solid->layers & own.meets).bits || !solid->IsPresent() || solid->IsTrigger()) continue;

            solid->Place();
            if (solid->shape && area.Touches(solid->bounds)) meet(*solid);
        }
    }
}

void Simulation::FindNearby(Motion& first) {
    // Everything joined to an awake body wakes in this step, unless forces do not move it.
    _group.assign(1, &first);
    for (std::size_t index = 0; index < _group.size(); ++index) {
        for (const Joint* joint : _group[index]->joints) {
            Motion* other = _group[index]->Across(*joint);
            if (other && other->IsDynamic() && other->nearbyStep != _step && std::ranges::count(_group, other) == 0)
                _group.push_back(other);
        }
    }

    // One whose actor is yet to be built has its solids placed when it is, and looks for itself.
    std::erase_if(_group, [&](const Motion* motion) { return motion != &first && !motion->HasActor(); });
    _groupAreas.clear();
    Bounds all;
    LayerMask meets;
    for (Motion* motion : _group) {
        motion->nearbyStep = _step;
        motion->nearbySolids.clear();
        motion->nearbyClusters.clear();
        Bounds bounds;
        for (const Solid* part : motion->AsActor().solids) bounds.Include(part->bounds);
        _groupAreas.push_back(Grown(bounds, Nearby));
        if (motion->AsActor().solids.empty()) continue;

        all.Include(_groupAreas.back());
        meets = meets | motion->AsActor().solids[0]->meets;
    }
    if (all.IsEmpty()) return;

    // The walk meets the solids in the same order as a walk for any one of them would.
    _nearby.clear();
    Space::Get().VisitLeaves(Area{all}, meets, [&](Occupant& occupant) {
        Solid* solid = occupant.isCluster ? nullptr : &static_cast<Solid&>(occupant);
        if (!solid) {
            _nearby.emplace_back(nullptr, &static_cast<Cluster&>(occupant));
        } else if (solid->IsPresent() && !solid->IsTrigger()) {
            _nearby.emplace_back(solid, nullptr);
        }
    });
    for (std::size_t index = 0; index < _group.size(); ++index) {
        Motion& motion = *_group[index];
        if (motion.AsActor().solids.empty()) continue;

        const Solid& first = *motion.AsActor().solids[0];
        const LayerMask own = first.meets;
        const Area area{_groupAreas[index]};
        for (const auto& [solid, cluster] : _nearby) {
            if (cluster) {
                if (!first.IsRagdollPart()) motion.nearbyClusters.push_back(cluster);
            } else if ((solid->layers & own).bits && area.Touches(solid->bounds)) {
                motion.nearbySolids.push_back(solid);
            }
        }
    }
}

void Simulation::CollectJoints() {
    _joints.clear();
    for (Motion* motion : _moving) {
        for (const Joint* joint : motion->joints) {
            Motion* own = IfAwake(joint->Body());
            Motion* other = IfAwake(joint->ConnectedBody());
            if (motion == (own ? own : other) && joint->IsHolding()) _joints.emplace_back(*joint, own, other);
        }
    }
}

void Simulation::KeepRagdollsWithinBudget() {
    for (AwakeRagdoll& ragdoll : _ragdolls) ragdoll.isSeen = false;
    for (const Motion* motion : _awake) {
        const Cluster* family = RagdollOf(*motion);
        if (!family) continue;

        if (const auto known = std::ranges::find(_ragdolls, family, &AwakeRagdoll::family); known != _ragdolls.end()) {
            known->isSeen = true;
        } else {
            _ragdolls.push_back({family, true});
        }
    }
    std::erase_if(_ragdolls, [](const AwakeRagdoll& ragdoll) { return !ragdoll.isSeen; });

    for (std::size_t over = _ragdolls.size() > AwakeRagdollBudget ? _ragdolls.size() - AwakeRagdollBudget : 0; over > 0;
         --over) {
        // The longest awake of those that have come down.
        const auto down = std::ranges::find_if(_ragdolls, [&](const AwakeRagdoll& ragdoll) {
            return std::ranges::all_of(_awake, [&](const Motion* motion) {
                return RagdollOf(*motion) != ragdoll.family || motion->HasComeDown();
            });
        });
        if (down == _ragdolls.end()) return;

        _joined.clear();
        for (Motion* motion : _awake) {
            if (RagdollOf(*motion) == down->family) _joined.push_back(motion);
        }
        for (Motion* motion : _joined) motion->Sleep();
        _ragdolls.erase(down);
    }
}

void Simulation::TestTriggers() {
    Space& space = Space::Get();
    space.CatchUp();
    for (Collider* collider : _changed) {
        if (!collider) continue;

        Solid& solid = collider->AsSolid();
        if (!solid.IsPresent() || !solid.shape || solid.family) continue;

        space.VisitLeaves(Area{solid.bounds}, solid.meets, [&](Occupant& occupant) {
            if (occupant.isCluster) return;
            if (Solid& other = static_cast<Solid&>(occupant); SetsOffTrigger(solid, other))
                _triggers.Confirm(solid, other);
        });
    }
    _triggers.Report(HasChanged);

    for (Collider* collider : _changed) {
        if (collider) collider->AsSolid().changed = {};
    }
    _changed.clear();
}

void Simulation::BeginSmoothing() {
    std::erase_if(_glides, [](const Glide& glide) { return !glide.object; });
    for (Glide& glide : _glides) {
        glide.world = {glide.object->Position(), glide.object->Rotation()};
        glide.local = {glide.object->LocalPosition(), glide.object->LocalRotation()};
    }

    const float back = 1 - Time::FixedStepFraction();
    for (const Glide& glide : _glides) {
        glide.object->SetPosition(glide.world.position - glide.shift * back);
        if (glide.turn == Quat()) continue;

        glide.object->SetRotation(Math::Lerp(Quat(), Math::Inverse(glide.turn), back) * glide.world.rotation);
    }
}

void Simulation::EndSmoothing() {
    for (const Glide& glide : _glides) {
        if (glide.object) glide.object->SetLocalPose(glide.local.position, glide.local.rotation);
    }
}

void Simulation::NoteMove(Motion& motion) {
    _moved.push_back(&motion.body);
}

void Simulation::NoteDeparture(const Solid& solid, bool wasRagdollPart) {
    _hasDepartures = true;
    if (!solid.IsTrigger()) WakeWithin(solid.bounds, solid.meets, wasRagdollPart);
}

void Simulation::NoteGlide(Object& object, Vec3 shift, const Quat& turn) {
    if (turn == Quat()) {
        // A character may move several times in one step.
        for (Glide& glide : _glides) {
            if (glide.object != &object || glide.time != Time::Now()) continue;

            glide.shift += shift;
            return;
        }
    }
    _glides.push_back({&object, Time::Now(), shift, turn});
}

}  // namespace Engine::Physics
