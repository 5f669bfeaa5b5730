/*
 * Checks the level map's rules without opening the map: the sideways offset of a level's button,
 * and whether a level is current, selected or locked in its region.
 */
#include "progression/profile/ProfileData.h"
#include "screens/menu/UIMapCells.h"
#include "support/Boot.h"

using namespace Engine;
using namespace Testing;
using QMFramework::App;

namespace {

TEST(RegionMap, LevelButtonsRideAnIrregularWave) {
    const struct {
        int level;
        float offset;
    } cases[] = {{0, 0}, {1, 51.05f}, {2, 53.63f}, {3, 5.30f}, {4, -48.07f}};
    for (const auto& [level, offset] : cases) EXPECT_NEAR(UIMapLevelList::WaveOf(level, 60), offset, 0.01f) << level;
}

TEST(RegionMap, ALevelIsOpenUpToTheRegionsCurrentOne) {
    BootApp();
    RegionData& dock = App::User().Regions()[0];
    dock.SetCurrentLevel(2);
    dock.SetSelecetdLevel(1);
    const struct {
        int level;
        // With level 2 current and level 1 selected, the two flags fall on different levels.
        // Levels 0 to 2 are open and 3 is the first locked one.
        bool current, selected, locked;
    } cases[] = {{0, false, false, false}, {1, false, true, false}, {2, true, false, false}, {3, false, false, true}};
    for (const auto& [level, current, selected, locked] : cases) {
        const LevelData data(&dock, level);
        EXPECT_EQ(data.IsCurrent(), current) << level;
        EXPECT_EQ(data.IsSelected(), selected) << level;
        EXPECT_EQ(data.IsLocked(), locked) << level;
    }
    // A level without a region counts as locked.
    EXPECT_TRUE(LevelData(nullptr, 0).IsLocked());
}

}  // namespace
