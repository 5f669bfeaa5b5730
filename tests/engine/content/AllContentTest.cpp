/*
 * Adds a failure for each fault Verify returns, after making sure content is listed.
 */
#include "engine/content/Content.h"
#include "support/Testing.h"

TEST(AllContent, LoadsWithEveryReferenceBindingAndTextResolved) {
    ASSERT_THAT(Engine::Content::List(""), testing::Not(testing::IsEmpty()));
    for (const std::string& fault : Engine::Content::Verify()) ADD_FAILURE() << fault;
}
