/*
 * Runs the bot's cover behaviour as a cycle of seeking, holding and leaving. Each AI cycle either
 * looks for cover or steers to the one held, and arrival starts a sequence that ends the stay on
 * time or on danger. What SetCover claims, a node or a registered dynamic spot, LeaveCover gives
 * back, so every way out of cover has to go through it. The state of the current cover lives in
 * baseScript.
 */
#include "match/bots/cover/Cover.h"

#include "engine/core/Random.h"
#include "match/bots/brain/AnimationScript.h"
#include "match/bots/brain/SoundScript.h"
#include "match/bots/combat/GunScript.h"
#include "match/bots/cover/CoverFinderScript.h"

using namespace Engine;

namespace Ostrel {
namespace {

AnimationScript::CoverSide SideOf(const CoverNodeScript& node) {
    using Side = AnimationScript::CoverSide;
    // The side is read from the z offset of the sight node; exactly zero means the centre.
    const float right = node.SightNodeOffSet.z;
    return right > 0 ? Side::Right : right < 0 ? Side::Left : Side::Center;
}

}  // namespace

REGISTER_TYPE(Cover);

void Cover::Describe(Type<Cover>& type) {
    type.Base<CustomAIBehaviour>().Field("maxTimeTilNoCoverCharge", &Cover::_maxTimeTilNoCoverCharge);
}

void Cover::AICycle() {
    baseScript->HaveCover() ? HoldCover() : SeekCover();
}

void Cover::OnFrame() {
    // Runs down only while there is no cover. It starts at 0, so the first charge need not wait,
    // whereas after a cover has been taken the full delay applies.
    if (baseScript && !baseScript->HaveCover()) _timeTilNoCoverCharge -= Time::Delta();
}

void Cover::HoldCover() {
    const bool stepsOut =
        !baseScript->useAdvancedCover && gunScript && gunScript->IsFiring() && baseScript->shouldFireFromCover;
    // Chosen anew each cycle, so the bot returns to the hiding position once it stops firing.
    targetVector = stepsOut ? baseScript->currentCoverNodeFiringPos : baseScript->currentCoverNodePos;
    if (IsUnderWay() && navI->PathPartial()) return LeaveCover();
    // Once inCover is set this returns early, which keeps a second leave timer from starting.
    if (baseScript->inCover || !ReachedDestination()) return;

    baseScript->inCover = true;
    Start(SetTimeToLeaveCover(Random::Range(baseScript->minTimeInCover, baseScript->maxTimeInCover)));
}

void Cover::SeekCover() {
    // Without a finder the result is empty, and the bot falls through to the charge.
    const CoverData cover =
        coverFinderScript ? coverFinderScript->FindStaticCover(baseScript->targetTransform, baseScript->keyTransform)
                          : CoverData();
    if (cover.foundCover) {
        SetCover(cover);
        if (soundScript) soundScript->PlayCoverAudio();
    } else if (baseScript->targetTransform && _timeTilNoCoverCharge < 0) {
        NoCoverFindDest();
    }
}

void Cover::SetCover(const CoverData& cover) {
    _timeTilNoCoverCharge = _maxTimeTilNoCoverCharge;
    baseScript->currentCoverNodePos = cover.hidingPosition;
    baseScript->currentCoverNodeFiringPos = cover.firingPosition;
    baseScript->foundDynamicCover = cover.isDynamicCover;
    baseScript->currentCoverNodeScript = cover.coverNodeScript;
    // A stopping distance above zero would halt the bot short of the spot. LeaveCover restores the
    // usual one.
    navI->SetStoppingDistance(0);
    // Dynamic cover has no node, so it must return before the dereference below. The controller
    // needs no test, because the finder reports no cover without one.
    if (cover.isDynamicCover) return ControllerScript::currentController->AddACoverSpot(cover.firingPosition);

    CoverNodeScript& node = *cover.coverNodeScript;
    node.setOccupied(true);
    if (baseScript->useAdvancedCover && animationScript)
        animationScript->StartAdvancedCover(SideOf(node), node.FaceDir());
}

void Cover::NoCoverFindDest() {
    // With a setting of 25, a target more than 5 metres away counts as far. A near target in plain
    // view leaves the destination unchanged.
    const Vec3 target = baseScript->targetTransform->Position();
    // The squared distance against the plain setting: it comes closer than a charger would.
    const bool isFar = Math::SqrDistance(Position(), target) > baseScript->minDistToTargetIfNotInCover;
    if (isFar || !IsClear(baseScript->GetEyePos(), target)) targetVector = target;
}

Sequence Cover::SetTimeToLeaveCover(float seconds) {
    const double leaveAt = Time::Now() + seconds;
    // Waits before the first check, so the stay can overrun by up to an interval: 2.5 seconds with
    // checks every second end at the third.
    do {
        co_await Seconds(baseScript->timeBetweenSafetyChecks);
    } while (Time::Now() < leaveAt && baseScript->HaveCover() && IsSafe());
    LeaveCover();
}

bool Cover::IsSafe() const {
    if (!baseScript->targetTransform) return true;

    const Vec3 target = baseScript->targetTransform->Position();
    const CoverNodeScript* node = baseScript->currentCoverNodeScript;
    // A node judges its own safety; a dynamic spot is safe while something blocks the line from it
    // to the target.
    return node ? node->CheckForSafety(target) : !IsClear(baseScript->currentCoverNodePos, target);
}

void Cover::LeaveCover() {
    // Also stops the timer that may have called this, so SetTimeToLeaveCover can do nothing after
    // its call. A timer left running could end the stay in the next cover.
    StopAllSequences();
    // The exchange makes repeated calls harmless: a second one finds no node, and so cannot free
    // one that another bot has since taken.
    if (CoverNodeScript* node = std::exchange(baseScript->currentCoverNodeScript, nullptr)) node->setOccupied(false);
    if (std::exchange(baseScript->foundDynamicCover, false) && ControllerScript::currentController) {
        ControllerScript::currentController->RemoveACoverSpot(baseScript->currentCoverNodeFiringPos);
    }
    baseScript->inCover = false;
    baseScript->SetOrigStoppingDistance();
    // The bot's own position as destination makes it stand until the next cycle picks another.
    targetVector = Position();
    if (coverFinderScript && !baseScript->shouldFireFromCover) coverFinderScript->ResetLastCoverPos();
    if (animationScript && baseScript->useAdvancedCover) animationScript->EndAdvancedCover();
}

}  // namespace Ostrel
