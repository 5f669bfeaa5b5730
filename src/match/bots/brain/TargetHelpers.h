#pragma once

#include "match/bots/brain/TargetScript.h"

// Small components with which a scene steers whom bots fight.
namespace Ostrel {

/// Makes its combatant a target only while members of certain teams are near it, and the more so the more there are.
class AdjustPriorityScript : public Engine::Component {
public:
    static void Describe(Engine::Type<AdjustPriorityScript>& type);

private:
    void OnCreate() override;
    void AdjustPriority();

    float _cycleTime = 2;                    ///< Seconds.
    std::vector<int> _teamNumbersToLookFor;  ///< Its own team unless given.
    float _radiusToIncreasePriority = 5;     ///< Metres.
    float _amountToIncreasePerTargetFound = 2;
};

/// Moves a combatant to another team after a while.
class TeamChanger : public Engine::Component {
public:
    static void Describe(Engine::Type<TeamChanger>& type);

private:
    void OnFrame() override;

    Engine::Ref<TargetScript> _targetScriptToChange;
    float _timeToWait = 5;  ///< Seconds.
    int _newTeam = 10;
};

/// Makes one sound for bots to investigate, as it starts.
class SoundMaker : public Engine::Component {
public:
    static void Describe(Engine::Type<SoundMaker>& type);

private:
    void OnFirstFrame() override;

    float _radius = 40;  ///< Metres.
    std::vector<int> _teamsThatShouldHear;
    float _delayTime = 1;  ///< Kept for scenes that set it; the sound is made at once.
};

}  // namespace Ostrel
