/*
 * Carries a bot across a navigation link by animation. Each `TacticalNavLink` registers itself at
 * creation; `Parkour` asks the registry for the closest one, starts its clip, and ends once the
 * animation script is no longer on the link. The agent and the bot's object then catch up with the
 * body.
 */
#include "match/bots/behaviours/Parkour.h"

#include "engine/navigation/NavLink.h"
#include "match/bots/brain/AnimationScript.h"
#include "match/bots/combat/RotateToAimGunScript.h"

using namespace Engine;

namespace Ostrel {

REGISTER_TYPE(TacticalNavLink);

void TacticalNavLink::Describe(Type<TacticalNavLink>& type) {
    type.Field("animtype", &TacticalNavLink::_animtype);
}

void TacticalNavLink::OnCreate() {
    // Read once, so a link that is moved later keeps its old start.
    position = Owner().Position();
    destTransform = Require<NavLink>().End();
    if (ControllerScript* registry = ControllerScript::currentController) registry->AddParkourLink(*this);
}

void Parkour::Initiate() {
    CustomAIBehaviour::Initiate();
    // The bot goes on to where it was going.
    targetVector = baseScript->vectorLast.value_or(targetVector);
    // Noted before aiming is switched off, so that the end restores it only if it was on.
    _origRotateToAimGun = rotateToAimGunScript && rotateToAimGunScript->IsAiming();
    baseScript->SetAiming(false);

    const ControllerScript* registry = ControllerScript::currentController;
    const TacticalNavLink* linkObj = registry ? registry->GetClosestParkourLink(Position()) : nullptr;
    _started = linkObj && linkObj->destTransform && animationScript && animationScript->Body();
    if (_started)
        animationScript->Parkour(linkObj->destTransform->Position() - linkObj->position, linkObj->position,
                                 linkObj->animString());
}

void Parkour::EachFrame() {
    // `_started` implies an animation script, which makes the second test valid. Without a link or
    // a body, the behaviour ends on its first frame.
    if (!_started || !animationScript->onLink) KillBehaviour();
}

void Parkour::OnEndBehaviour() {
    // The exchange lets only the first call through; a repeated end would complete the link twice.
    if (!std::exchange(baseScript->inParkour, false) || !baseScript->isCurrentlyActive()) return;

    navI->CompleteOffMeshLink();
    // The clip moved the body and not the bot's object, which is now placed where the body landed.
    if (_started) Owner().SetPose(animationScript->Body()->Position(), animationScript->Body()->Rotation());
    if (_origRotateToAimGun) baseScript->SetAiming(true);
}

}  // namespace Ostrel
