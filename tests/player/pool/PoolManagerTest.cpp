/*
 * Covers the pool that hands out instances by template name. Instantiate reuses an instance whose
 * own active flag is off and makes a new one otherwise, and Push or a PoolDestroyer frees an
 * instance again. The pool is shared by the whole process, so the tests use keys of their own.
 */
#include "player/pool/PoolManager.h"

#include "support/Testing.h"

using namespace Engine;
using namespace Testing;
using Trivex::PoolManager;

namespace {

Object* SpawnAt(const Object& original, float x = 0) {
    return PoolManager::Instantiate(original, {x, 0, 0}, {});
}

TEST(PoolManager, GrowsOnlyWhenNoInstanceIsFree) {
    const Object& hole = MakeTemplate(R"({"name": "Hole"})");
    Object* first = SpawnAt(hole);
    Object* second = SpawnAt(hole);
    PoolManager& pool = *PoolManager::Instance();

    first->Parent()->SetActive(false);
    EXPECT_EQ(pool.Pop("Hole"), nullptr) << "only an instance's own flag frees it";

    pool.Push(*second);
    EXPECT_EQ(SpawnAt(MakeTemplate(R"({"name": "Hole"})"), 7), second) << "the key is the name";
    EXPECT_TRUE(second->IsActive());
    EXPECT_EQ(second->Position().x, 7);

    // One instance is destroyed and the other is in use, so a new one is made. The count of 2
    // shows that the destroyed one is no longer listed.
    DestroyNow(first);
    EXPECT_NE(SpawnAt(hole), second);
    EXPECT_EQ(pool.GetPoolObjects("Hole").PoolsCount(), 2);
}

TEST(PoolManager, ADestroyerFreesItsInstanceAfterEachSpawn) {
    const Object& mark = MakeTemplate(R"({"components": {"PoolDestroyer": {"delay": 0.5}}})");
    Object* instance = SpawnAt(mark);
    for (int round = 0; round < 2; ++round) {
        // The delay is 0.5 s: at 0.4 s the instance is still on, at 0.6 s it is free. The second
        // round shows that the delay starts afresh with the reuse.
        RunSeconds(0.4);
        EXPECT_TRUE(instance->IsActive());
        RunSeconds(0.2);
        EXPECT_EQ(SpawnAt(mark), instance);
    }
}

TEST(PoolManager, CombinesKeysInOrderAndKeepsTheirInstances) {
    const Ref<Object> a = SpawnAt(MakeTemplate(R"({"name": "A"})")), b = SpawnAt(MakeTemplate(R"({"name": "B"})"));
    PoolManager& pool = *PoolManager::Instance();

    // Combining a key with itself or with a missing one changes nothing, as the later merge still
    // finds the instance of A.
    pool.CombinePools("A", "A", true);
    pool.CombinePools("A", "Missing", true);
    EXPECT_THROW(pool.CombinePools("A", "B", "B", true), std::logic_error);
    pool.CombinePools("B", "A", "Both", true);
    RunFrames();

    // The pool outlives scenes, so it may hold the keys of whatever ran before in this process.
    EXPECT_FALSE(pool.GetPool().contains("B"));
    // The instances of the first key named come first, here those of B.
    EXPECT_THAT(pool.GetPoolObjects("Both").GetPools(), testing::ElementsAre(b, a));
    EXPECT_EQ(a->Parent()->Name(), "Both");
    EXPECT_EQ(pool.GetPoolObjects("A"), PoolManager::PoolObjects::Empty);
    EXPECT_THROW(pool.GetPoolObjects("Both").GetPool(2), std::out_of_range);
}

}  // namespace
