#pragma once

#include "engine/scene/Component.h"

namespace Ostrel {

struct Wave {
    static void Describe(Engine::Type<Wave>& type);

    std::vector<Engine::Ref<Engine::Object>> agents;  ///< Bot templates.
};

/// Spawns waves of bots, each once the one before is dead.
class SpawnerScript : public Engine::Component {
public:
    static void Describe(Engine::Type<SpawnerScript>& type);

    int EnemiesLeft() const { return _enemiesLeft; }

    void StartWave();
    /// A death that the wave does not account for, from a bot handed this spawner by hand, is not counted.
    void AgentDied();
    void EndWave();

private:
    void OnFirstFrame() override { _timeTilNextWave = _timeBeforeFirstWave; }
    void OnFrame() override;

    std::vector<Wave> _waves;
    std::vector<Engine::Ref<Engine::Object>> _spawnPoints;
    bool _spawnerActive = true;
    float _timeBeforeFirstWave = 1, _timeBetweenWaves = 3;  ///< Seconds.
    float _spawnPointDiameter = 10;                         ///< Metres.

    std::size_t _currentWave = 0;
    int _enemiesLeft = 0;
    float _timeTilNextWave = 0;
};

}  // namespace Ostrel
