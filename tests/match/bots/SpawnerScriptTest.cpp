/*
 * Kills more bots than a wave holds and checks that the spawner's count stops at zero and that the
 * waves of one, two and one bots still follow each other.
 */
#include "engine/content/Content.h"
#include "match/bots/squads/SpawnerScript.h"
#include "support/Testing.h"

using namespace Engine;
using namespace Testing;
using Ostrel::SpawnerScript;

TEST(SpawnerScript, AStrayDeathNeitherEndsAWaveNorStopsTheNext) {
    Content::AddFile("templates/test/Grunt.json", R"({"name": "Grunt"})");
    SpawnerScript& spawner = Spawn(R"({"components": {"SpawnerScript": {
        "spawnPoints": ["Gate"], "timeBeforeFirstWave": 0, "timeBetweenWaves": 1,
        "waves": [{"agents": ["@test/Grunt"]}, {"agents": ["@test/Grunt", "@test/Grunt"]}, {"agents": ["@test/Grunt"]}]}},
        "children": [{"name": "Gate"}]})")
                                 .Require<SpawnerScript>();
    RunFrames(3);
    ASSERT_EQ(spawner.EnemiesLeft(), 1);

    // A bot that was handed the spawner by hand dies after the wave's own bot.
    spawner.AgentDied();
    // The first call takes the count from 1 to 0, and this one must leave it there, neither
    // bringing it to -1 nor upsetting the wait for the next wave.
    spawner.AgentDied();
    EXPECT_EQ(spawner.EnemiesLeft(), 0);
    RunSeconds(1.5);
    EXPECT_EQ(spawner.EnemiesLeft(), 2) << "the second wave comes";

    spawner.AgentDied();
    spawner.AgentDied();
    RunSeconds(1.5);
    EXPECT_EQ(spawner.EnemiesLeft(), 1) << "and the third";
}
