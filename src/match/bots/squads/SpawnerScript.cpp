/*
 * Runs waves of bots from a countdown and a count of the living. StartWave raises the count per
 * bot and hands each one this spawner, AgentDied lowers it, and at zero EndWave moves on to the
 * next wave and restarts the countdown.
 */
#include "match/bots/squads/SpawnerScript.h"

#include "engine/core/Random.h"
#include "match/bots/brain/CustomAIBehaviour.h"

using namespace Engine;

namespace Ostrel {

void Wave::Describe(Type<Wave>& type) {
    type.Field("agents", &Wave::agents);
}

REGISTER_TYPE(SpawnerScript);

void SpawnerScript::Describe(Type<SpawnerScript>& type) {
    type.Field("waves", &SpawnerScript::_waves)
        .Field("spawnPoints", &SpawnerScript::_spawnPoints)
        .Field("spawnerActive", &SpawnerScript::_spawnerActive)
        .Field("timeBeforeFirstWave", &SpawnerScript::_timeBeforeFirstWave)
        .Field("timeBetweenWaves", &SpawnerScript::_timeBetweenWaves)
        .Field("spawnPointDiameter", &SpawnerScript::_spawnPointDiameter)
        .Readout("enemiesLeft", &SpawnerScript::_enemiesLeft)
        .Readout("currentWave", &SpawnerScript::_currentWave);
}

void SpawnerScript::StartWave() {
    if (_currentWave >= _waves.size()) return;

    for (const Object* agent : _waves[_currentWave].agents) {
        const Object* point = Random::Pick(_spawnPoints);
        // A bot that cannot be made is not counted, since no death would ever be reported for it.
        if (!agent || !point) continue;

        Instantiate(*agent, RandomPointAround(point->Position(), _spawnPointDiameter), point->Rotation())
            .Send("SetWaveSpawner", this);
        ++_enemiesLeft;
    }
    // With nothing spawned, no death can end the wave, so it ends here.
    if (_enemiesLeft == 0) EndWave();
}

void SpawnerScript::AgentDied() {
    // Below zero no wave could ever end again.
    if (_enemiesLeft == 0) return;
    if (--_enemiesLeft == 0) EndWave();
}

void SpawnerScript::EndWave() {
    ++_currentWave;
    _timeTilNextWave = _timeBetweenWaves;
}

void SpawnerScript::OnFrame() {
    if (!_spawnerActive) return;

    // The countdown also runs below zero during a fight, but EndWave resets it, so the pause is
    // measured from the last death.
    if (_timeTilNextWave < 0 && _enemiesLeft == 0) StartWave();
    _timeTilNextWave -= Time::Delta();
}

}  // namespace Ostrel
