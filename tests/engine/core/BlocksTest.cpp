#include "engine/core/Blocks.h"

#include <cstring>

#include "support/Testing.h"

using namespace Engine;

// Under the sanitizers every block is the heap's own, so there is nothing to recycle.
#if !defined(__SANITIZE_ADDRESS__)
TEST(Blocks, AFreedBlockServesOnlySizesThatFitIt) {
    void* block = Blocks::Take(100);
    Blocks::Give(block, 100);
    void* bigger = Blocks::Take(129);
    EXPECT_NE(bigger, block) << "a block of 100 bytes was handed out for 129";
    void* same = Blocks::Take(128);
    EXPECT_EQ(same, block);
    std::memset(same, 0xAB, 128);

    Blocks::Give(same, 128);
    Blocks::Give(bigger, 129);
}
#endif
