/*
 * Checks the strip of talent badges that fades in at the start of a mission, holds and fades away
 * again. Begin sets the talent levels, loads the mission and then looks up the zone and its strip,
 * so it has to run before Alpha or either pointer is used. TearDown writes the saved levels back
 * into the shared catalogue.
 */
#include "engine/canvas/Label.h"
#include "engine/canvas/UIGroup.h"
#include "framework/app/App.h"
#include "progression/talents/TalenetManager.h"
#include "progression/talents/TalentData.h"
#include "screens/meta/UITalentItem.h"
#include "support/Boot.h"

using namespace Engine;
using namespace Testing;
using QMFramework::App;

namespace {

/// A mission begun with the given talent levels, in the catalogue's order; the catalogue outlives a boot, so they are
/// put back after.
class TalentStrip : public testing::Test {
protected:
    void Begin(const std::vector<int>& levels) {
        BootApp();
        const auto& talents = App::Talents().AllTalents();
        for (std::size_t index = 0; index < talents.size(); ++index) {
            // Saved before it is overwritten, and in the catalogue's order, because TearDown
            // matches levels to talents by index.
            _levels.push_back(talents[index]->CurrentLevel());
            // A talent past the end of the list gets level 0, so an empty list leaves the player
            // without talents.
            talents[index]->SetCurrentLevel(index < levels.size() ? levels[index] : 0);
        }
        Scene::LoadNow("test/WalledMission");
        RunFrames(2);
        zone = Scene::Find<UITalentZone>();
        ASSERT_TRUE(zone);
        strip = zone->Owner().FindDescendant("Strip");
        ASSERT_TRUE(strip);
    }

    void TearDown() override {
        const auto& talents = App::Talents().AllTalents();
        for (std::size_t index = 0; index < _levels.size(); ++index) talents[index]->SetCurrentLevel(_levels[index]);
    }

    float Alpha() const { return strip->Require<UIGroup>().Alpha(); }

    UITalentZone* zone = nullptr;
    Object* strip = nullptr;

private:
    std::vector<int> _levels;
};

}  // namespace

TEST_F(TalentStrip, OwnedTalentsFadeInAtTheStartAndAwayAgain) {
    Begin({2, 0, 1});
    EXPECT_EQ(zone->BadgeCount(), 2);
    ASSERT_TRUE(strip->IsActive());
    EXPECT_FLOAT_EQ(Alpha(), 0) << "it waits a moment first";

    std::vector<std::string> levels;
    for (int index = 0; index < strip->ChildCount(); ++index) {
        const Object& badge = strip->Child(index);
        // Inactive badges are passed over, so the levels 2, 0, 1 read as Lv.2 and Lv.1 with no
        // entry for the second talent.
        if (badge.IsActive()) levels.push_back(badge.FindDescendant("Level")->Require<Label>().Text());
    }
    EXPECT_THAT(levels, testing::ElementsAre("Lv.2", "Lv.1"));

    // Covers a wait of up to one second and the whole fade, with 0.1 s to spare.
    RunSeconds(1 + UITalentZone::FadeSeconds + 0.1);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    RunSeconds(UITalentZone::HoldSeconds + UITalentZone::FadeSeconds + 0.2);
    EXPECT_FALSE(strip->IsActive());
}

TEST_F(TalentStrip, WithoutTalentsNothingShows) {
    Begin({});
    EXPECT_EQ(zone->BadgeCount(), 0);
    RunSeconds(2);
    EXPECT_FALSE(strip->IsActive());
}
