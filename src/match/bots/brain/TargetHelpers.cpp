/*
 * Three independent components that influence bots through `TargetScript` and the current
 * `ControllerScript`. One recalculates its combatant's priority on a timer from who is near, one
 * counts down to a change of team, and one makes a sound in its first frame. Without a controller
 * the priority stays as it was and no sound is made.
 */
#include "match/bots/brain/TargetHelpers.h"

using namespace Engine;

namespace Ostrel {

REGISTER_TYPE(AdjustPriorityScript);

void AdjustPriorityScript::Describe(Type<AdjustPriorityScript>& type) {
    type.Field("cycleTime", &AdjustPriorityScript::_cycleTime)
        .Field("teamNumbersToLookFor", &AdjustPriorityScript::_teamNumbersToLookFor)
        .Field("radiusToIncreasePriority", &AdjustPriorityScript::_radiusToIncreasePriority)
        .Field("amountToIncreasePerTargetFound", &AdjustPriorityScript::_amountToIncreasePerTargetFound);
}

void AdjustPriorityScript::OnCreate() {
    // The team is read once, at creation, so a later change of team does not alter whom it looks
    // for.
    if (_teamNumbersToLookFor.empty()) _teamNumbersToLookFor = {Require<TargetScript>().myTeamID};
    Every(_cycleTime, 0, [this] { AdjustPriority(); });
}

void AdjustPriorityScript::AdjustPriority() {
    ControllerScript* registry = ControllerScript::currentController;
    if (!registry || !IsActiveAndEnabled()) return;

    // Below 0 it does not count itself.
    float& priority = Require<TargetScript>().targetPriority = -1;
    const auto near =
        registry->GetCurrentAIsWithinRadius(_teamNumbersToLookFor, _radiusToIncreasePriority, Owner().Position());
    // With the default amount of 2, nobody near leaves -1, one gives 1 and two give 3. Since
    // enemies divide by this number, a larger one makes the combatant seem closer to them.
    priority += _amountToIncreasePerTargetFound * static_cast<float>(near.size());
    if (priority >= 1) registry->UpdateAllEnemiesEnemyLists();
}

REGISTER_TYPE(TeamChanger);

void TeamChanger::Describe(Type<TeamChanger>& type) {
    type.Field("targetScriptToChange", &TeamChanger::_targetScriptToChange)
        .Field("timeToWait", &TeamChanger::_timeToWait)
        .Field("newTeam", &TeamChanger::_newTeam);
}

void TeamChanger::OnFrame() {
    _timeToWait -= Time::Delta();
    if (_timeToWait >= 0) return;

    if (_targetScriptToChange) _targetScriptToChange->SetNewTeam(_newTeam);
    // Stops the countdown, so that the change is made once. The time left stays below 0, so
    // enabling the component again would make the change in its next frame.
    SetEnabled(false);
}

REGISTER_TYPE(SoundMaker);

void SoundMaker::Describe(Type<SoundMaker>& type) {
    type.Field("radius", &SoundMaker::_radius)
        .Field("teamsThatShouldHear", &SoundMaker::_teamsThatShouldHear)
        .Field("delayTime", &SoundMaker::_delayTime);
}

void SoundMaker::OnFirstFrame() {
    if (ControllerScript* registry = ControllerScript::currentController) {
        registry->CreateSound(Owner().Position(), _teamsThatShouldHear, _radius);
    }
}

}  // namespace Ostrel
