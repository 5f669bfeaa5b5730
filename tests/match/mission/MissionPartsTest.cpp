/*
 * Checks small parts of a mission apart from a full one: where radar icons go, which drop an enemy
 * leaves, how many pickups are laid out and when a timed object disappears. The rules that are
 * plain functions are called directly with tables of numbers, while the radar and the Destroyer
 * run in an empty scene for a few frames. There a Ref that turns false shows that its object has
 * been destroyed.
 */
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIRect.h"
#include "engine/content/Content.h"
#include "match/hud/Radar.h"
#include "match/mission/Destroyer.h"
#include "match/mission/EnemyComponent.h"
#include "match/mission/PickupLevelManager.h"
#include "player/controller/Names.h"
#include "support/Testing.h"

using namespace Engine;
using namespace Testing;
using QMFramework::Radar;

namespace {

TEST(Radar, PutsAheadAtTheTopTheRightAtTheRightAndTheFarOnTheRim) {
    // A radar 200 high and an icon 20 high leave 90 from the centre.
    const struct {
        Vec3 offset;
        float yaw;
        // With a range of 50 and a rim of 90, 25 ahead gives 25 / 50 * 90 = 45, and 80 ahead is
        // held at 90. At yaw 90 the player faces +x, so something at +z is on the left, at -45.
        Vec2 expected;
    } cases[] = {{{0, 0, 25}, 0, {0, 45}},   {{0, 0, 80}, 0, {0, 90}},   {{25, 0, 0}, 0, {45, 0}},
                 {{0, 0, 25}, 90, {-45, 0}}, {{0, 0, -50}, 0, {0, -90}}, {{30, 0, 40}, 0, {54, 72}}};
    for (const auto& [offset, yaw, expected] : cases) {
        const Vec2 icon = Radar::IconPosition(offset, yaw, 90, 50);
        EXPECT_NEAR(icon.x, expected.x, 1e-3) << offset.x << " " << offset.z << " at " << yaw;
        EXPECT_NEAR(icon.y, expected.y, 1e-3) << offset.x << " " << offset.z << " at " << yaw;
    }
}

TEST(Radar, FindsAPlayerWhoComesLaterAndForgetsWhatIsDestroyed) {
    Scene::LoadNow("test/Empty");
    Object& radar = Spawn(R"({"size": 200, "components": {"UIImage": {}, "Radar": {}}})",
                          &Instantiate(Content::Template("ui/Canvas")));
    const Ref<Object> enemy = &Spawn(
        R"({"position": [0, 0, 25], "components": {"RadarableObject": {"radarableImagePrefab": "@mission/RadarEnemy"}}})");
    RunFrames(2);
    // The icon is made even while there is no player to measure from.
    ASSERT_EQ(radar.Children().size(), 1U);

    Spawn(R"({"tag": "Player"})");
    RunFrames(1);
    // The icon is 14 high, which leaves 93 from the centre.
    EXPECT_NEAR(radar.Children()[0]->Require<UIRect>().Position().y, 46.5f, 1e-3);

    Destroy(enemy);
    RunFrames(2);
    EXPECT_TRUE(radar.Children().empty());
}

TEST(EnemyDrops, TheFirstEntryWinsOneDrawMoreAndTheLastOneLess) {
    Object& ammo = Object::Create("Ammo");
    Object& coin = Object::Create("Coin");
    const std::vector<EnemyDropItem> table{{10, &ammo}, {0, nullptr}, {20, &coin}};
    std::map<const Object*, int> wins;
    // Going through every draw from 0 to 29 once makes the split exact. The draw equal to the
    // first weight, 10, still goes to ammo, giving 11 to 19, and the entry with weight 0 wins
    // nothing.
    for (int draw = 0; draw < 30; ++draw) ++wins[EnemyComponent::Pick(table, draw)->Item()];
    EXPECT_EQ(wins[&ammo], 11);
    EXPECT_EQ(wins[&coin], 19);

    const std::vector<EnemyDropItem> single{{1, &coin}};
    EXPECT_EQ(EnemyComponent::Pick(single, 0)->Item(), &coin);
    // An empty table yields a null entry, so a caller must check before asking for its item.
    EXPECT_EQ(EnemyComponent::Pick({}, 0), nullptr);
}

TEST(PickupLevelManager, BringsOutEachPickupAtMostOnceAndNoMoreThanThereAre) {
    for (const int count : {0, 1, 3, 5}) {
        std::vector<Ref<Object>> coins;
        for (int index = 0; index < 3; ++index) {
            Object& coin = Object::Create("Coin");
            coin.SetActive(false);
            coins.push_back(&coin);
        }
        // ActivateSome takes the chosen coins out of the list it is given, so this copy is needed
        // to count the active ones. Asking for 5 of 3 activates all three and leaves the list
        // empty.
        const std::vector<Ref<Object>> laid = coins;
        PickupLevelManager::ActivateSome(coins, count);
        EXPECT_EQ(std::ranges::count_if(laid, [](const Ref<Object>& coin) { return coin->IsActive(); }),
                  std::min(count, 3))
            << count;
        EXPECT_EQ(coins.size(), static_cast<std::size_t>(3 - std::min(count, 3)));
    }
}

TEST(Destroyer, RemovesItsObjectAtOnceOrAfterItsDelay) {
    Scene::LoadNow("test/Empty");
    const Ref<Object> now = &Spawn(R"({"components": {"Destroyer": {}}})");
    const Ref<Object> later = &Spawn(R"({"components": {"Destroyer": {"delay": 2}}})");
    RunFrames(1);
    EXPECT_FALSE(now) << "in the frame in which it is enabled";
    // This brings the total to just under the delay of 2 s, and the next wait takes it to about
    // 2.1.
    RunSeconds(1.9);
    EXPECT_TRUE(later);
    RunSeconds(0.2);
    EXPECT_FALSE(later);
}

}  // namespace
