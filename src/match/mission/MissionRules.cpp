/*
 * Works out a level's time limit and enemy health from the base values and growth rates in
 * MissionRules, and registers the fields of a spawn pack.
 */
#include "match/mission/MissionRules.h"

#include <cmath>

#include "engine/core/Math.h"

using namespace Engine;

void EnemySpawnPack::Describe(Type<EnemySpawnPack>& type) {
    type.Field("minLvl", &EnemySpawnPack::_minLvl)
        .Field("maxLvl", &EnemySpawnPack::_maxLvl)
        .Field("spawnPacks", &EnemySpawnPack::_spawnPacks);
}

int MissionRules::TimeOf(int level) const {
    // With the defaults, level 1 has 5 enemies and gets 300 + 30 * 5 = 450 seconds; level 2 has 8
    // and gets 540.
    return Math::ToInt(timeBase + timePerEnemy * static_cast<float>(EnemiesOf(level)));
}

float MissionRules::EnemyHealthOf(int level) const {
    const auto number = static_cast<float>(level);
    // Only the growth is rounded up. With the defaults, level 1 adds ceil(2.24 + 1) = 4 for 54,
    // and level 5 adds 5 + 5 for 60.
    return hpBase + std::ceil(std::sqrt(number * hpCoefficient) + number);
}
