#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// The enemies that a run of levels draws from.
struct EnemySpawnPack {
    static void Describe(Engine::Type<EnemySpawnPack>& type);

    int MinLvl() const { return _minLvl; }
    int MaxLvl() const { return _maxLvl; }
    const std::vector<Engine::Ref<Engine::Object>>& SpawnPacks() const { return _spawnPacks; }
    /// From just above `MinLvl` up to `MaxLvl`.
    bool AppliesTo(int level) const { return _minLvl < level && level <= _maxLvl; }

    int _minLvl = 0, _maxLvl = 0;
    std::vector<Engine::Ref<Engine::Object>> _spawnPacks;
};

/// How a mission level grows with its number, from 1: its enemies, its time and their health.
struct MissionRules {
    int baseEnemies = 5;
    float timeBase = 300, timePerEnemy = 30;  ///< Seconds.
    float hpBase = 50, hpCoefficient = 5;

    int EnemiesOf(int level) const { return level == 1 ? baseEnemies : baseEnemies + level + 1; }
    int TimeOf(int level) const;
    float EnemyHealthOf(int level) const;
};
