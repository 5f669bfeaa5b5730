/*
 * Fires a list of damages at a hit box and counts how the body behind it reacts. The first frame
 * starts the firing sequence, which then runs across frames by itself, while each late frame
 * compares the body's state with the last one seen and counts the changes. Shots and counts are
 * given out as readouts. A second component handles the world markers on overlay passes.
 */
#include "drive/Proving.h"

#include "engine/animation/Animator.h"
#include "match/bots/combat/HitBox.h"
#include "match/bots/ragdoll/RagdollManager.h"
#include "match/hud/HUDSystem.h"
#include "player/controller/HitInfo.h"

using namespace Engine;

REGISTER_TYPE(HitRecordMarksman);
REGISTER_TYPE(OffScreenPointer);

void HitRecordMarksman::Describe(Type<HitRecordMarksman>& type) {
    type.Field("target", &HitRecordMarksman::_target)
        .Field("damages", &HitRecordMarksman::_damages)
        .Field("delay", &HitRecordMarksman::_delay)
        .Field("interval", &HitRecordMarksman::_interval)
        .Field("multiply", &HitRecordMarksman::_multiply)
        .Field("force", &HitRecordMarksman::_force)
        .Readout("shots", &HitRecordMarksman::_shots)
        .Readout("bodyState", &HitRecordMarksman::BodyState)
        .Readout("flinches", &HitRecordMarksman::_flinches)
        .Readout("falls", &HitRecordMarksman::_falls)
        .Readout("getUps", &HitRecordMarksman::_getUps)
        .Readout("getUpStates", &HitRecordMarksman::_getUpStates);
}

// Counts changes, not frames, so a state that lasts adds one. Down, blending, getting up, animated
// makes one fall, one get-up and one entry in _getUpStates. A state that comes and goes between
// two late frames is not seen.
void HitRecordMarksman::OnLateFrame() {
    const std::string state = BodyState();
    if (state == _lastState) return;

    _flinches += state == "flinching";
    _falls += state == "down";
    // Only a get-up that ends in "animated" counts; one broken off by a new fall adds to _falls
    // instead.
    _getUps += _lastState == "getting up" && state == "animated";
    _lastState = state;
    if (state != "getting up") return;

    // Reached only on the frame in which the get-up was first seen, so each adds at most one name.
    const auto* hitBox = _target ? _target->Find<Ostrel::HitBox>() : nullptr;
    const auto* animator = hitBox && hitBox->RagdollManager() ? hitBox->RagdollManager()->Find<Animator>() : nullptr;
    if (animator) _getUpStates.push_back(animator->StateName());
}

std::string HitRecordMarksman::BodyState() const {
    // The hit box and its ragdoll manager are looked up on each call; if the target or either of
    // them is missing, the answer is "none".
    const auto* hitBox = _target ? _target->Find<Ostrel::HitBox>() : nullptr;
    const QMFramework::RagdollManager* body = hitBox ? hitBox->RagdollManager() : nullptr;
    if (!body) return "none";

    using enum QMFramework::RagdollManager::RagdollState;
    switch (body->state()) {
        case Ragdoll: return body->isFullRagdoll() ? "down" : "flinching";
        case Blend: return "blending";
        case GettingUpAnim: return "getting up";
        case Animated: return "animated";
    }
    return "none";
}

void HitRecordMarksman::OnFirstFrame() {
    Start(Fire());
}

// With the default delay of 6 and interval of 4, three damages land at about 6, 10 and 14 seconds.
Sequence HitRecordMarksman::Fire() {
    co_await Seconds(_delay);
    for (const int damage : _damages) {
        // Looked up again for every shot, because the target may have died or gone during the
        // wait. The sequence then ends for good, and the damages left are not fired or counted in
        // _shots.
        auto* hitBox = _target ? _target->Find<Ostrel::HitBox>() : nullptr;
        if (!hitBox || !hitBox->IsAlive()) co_return;

        hitBox->ApplyDamage(QMFramework::HitInfo{.Damage = damage,
                                                 .HitTransfrom = _target,
                                                 .HitPoint = _target->Position(),
                                                 .HitFrom = &Owner(),
                                                 .Multiply = _multiply,
                                                 .FirePoint = Owner().Position(),
                                                 .Force = _force});
        ++_shots;
        co_await Seconds(_interval);
    }
}

void OffScreenPointer::OnOverlay() {
    HUDSystem* markers = HUDSystem::instance();
    if (!markers || !markers->ShowHUD()) return;

    // Going down the list, since a marker whose target has gone is taken off it.
    for (auto index = std::ssize(markers->Huds()) - 1; index >= 0; --index) markers->OffScreen(static_cast<int>(index));
}
