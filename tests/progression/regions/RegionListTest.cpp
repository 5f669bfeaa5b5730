/*
 * Checks the campaign's regions: winning moves the level on, the fifth win opens the next region,
 * and only regions of the list itself can be selected.
 */
#include "progression/Career.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;
using testing::ElementsAre;

TEST(RegionList, TheFifthWinOpensTheNextRegionOnceAndIsSaved) {
    RegionList& regions = App::User().Regions();
    RunSeconds(1);
    std::vector<std::pair<int, int>> opened;
    regions.RegionUnlocked.Subscribe(
        &regions, [&](RegionData* region) { opened.emplace_back(region->Number(), App::CurrentLevel()); });

    // Levels count from 0, so the fifth win happens on level 4, and the event still sees 4 because
    // it is raised before the level moves on. The 40 wins after it open nothing more, and the
    // saved level stops at 39.
    for (int win = 0; win < 45; ++win) regions[0].Win();
    for (int win = 0; win < 5; ++win) regions[2].Win();
    EXPECT_THAT(opened, ElementsAre(std::pair(1, 4)));
    RunUntilSaved();
    EXPECT_EQ(SavedRoot()["User"]["Region"]["Regions"].AsArray()[0]["CurrentLevel"].AsInt(), 39);
}

TEST(RegionList, OnlyTheCurrentLevelMovesTheCampaignOn) {
    RegionData& dock = App::User().Regions()[0];
    dock.SetCurrentLevel(3);
    // This win replays an earlier level, so the campaign stays at 3.
    dock.SetSelecetdLevel(1);
    dock.Win();
    EXPECT_EQ(dock.CurrentLevel(), 3);

    // A choice beyond the current level is pulled back to it. Winning there moves the campaign on
    // and the selection with it, to 4.
    dock.SetSelecetdLevel(10);
    EXPECT_EQ(dock.SelecetdLevel(), 3);
    dock.Win();
    EXPECT_EQ(dock.SelecetdLevel(), 4);
}

TEST(RegionList, SelectsOnlyItsOwnRegions) {
    RegionList& regions = App::User().Regions();
    int changes = 0;
    regions.SelectedRegionChanged.Subscribe(&regions, [&] { ++changes; });
    // Region 0 is selected from the start, so only the first step to region 1 is a change.
    for (const int index : {0, 1, 1}) regions.SetSelected(&regions[index]);
    EXPECT_EQ(changes, 1);

    RegionData stranger;
    EXPECT_THROW(regions.SetSelected(&stranger), std::invalid_argument);
    EXPECT_THROW(regions.SetSelected(nullptr), std::invalid_argument);
    EXPECT_EQ(regions.Selected(), &regions[1]);
}
