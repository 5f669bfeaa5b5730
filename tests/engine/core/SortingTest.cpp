/*
 * Compares StableSort with std::ranges::stable_sort on the same random items, passing one buffer
 * through all the sizes.
 */
#include "engine/core/Sorting.h"

#include <random>

#include "support/Testing.h"

using namespace Engine;

TEST(StableSort, SortsAsTheStandardStableSortDoesAtEverySizeAndKeepsItsRoom) {
    struct Item {
        int key = 0;
        int arrival = 0;
        // Compares the arrival as well, so equal keys that change places fail the test.
        bool operator==(const Item&) const = default;
    };
    std::mt19937 random(7);
    std::vector<Item> room;
    // Around the length of a sorted run, and of several merges of them, with many equal keys.
    for (const int count : {0, 1, 2, 15, 16, 17, 31, 33, 64, 100, 257, 1000}) {
        std::vector<Item> items;
        for (int arrival = 0; arrival < count; ++arrival) items.push_back({static_cast<int>(random() % 7), arrival});
        std::vector<Item> expected = items;
        std::ranges::stable_sort(expected, {}, &Item::key);

        StableSort(items, room, &Item::key);
        EXPECT_EQ(items, expected) << count << " items";
        // The buffer comes back empty but keeps its memory for the next sort.
        EXPECT_TRUE(room.empty());
    }
    EXPECT_GE(room.capacity(), 1000u);
}
