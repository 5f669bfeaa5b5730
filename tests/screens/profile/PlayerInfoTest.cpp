/*
 * Tests the profile screen: the figures it derives from the match record, copying the id,
 * renaming, and picking an avatar. A fixture opens the screen and reads its parts by path, while
 * the profile and the statistics are changed through the user model. Names and avatars go through
 * the backend, so a change counts only once it has been accepted there, and a switch on the local
 * backend makes it refuse.
 */
#include "screens/profile/UIPlayerInfoWindow.h"

#include "engine/canvas/UIImage.h"
#include "engine/canvas/controls/TextField.h"
#include "engine/sdl/Clipboard.h"
#include "framework/ui/UIControl.h"
#include "platform/Backend.h"
#include "platform/local/Conditions.h"
#include "progression/profile/ProfileData.h"
#include "screens/profile/UISelectedAvatarPopup.h"
#include "support/Boot.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;

namespace {

/// The profile screen of the real menu, open.
struct Profile {
    Profile() {
        BootToMenu();
        Open();
    }

    // Looks the window up again at each opening, so the reference is current after the screen has
    // been left and reopened.
    void Open() {
        UIControl::Instance()->ShowScreen(UIScreenType::PlayerInfo);
        RunSeconds(1);
        window = Scene::Find<UIPlayerInfoWindow>();
    }
    void Leave() const {
        UIControl::Instance()->ShowScreen(UIScreenType::Home);
        RunSeconds(1);
    }

    // Takes a path such as KillRatio/Value, which is needed because several blocks have a child of
    // the same name.
    Object& Part(std::string_view path) const { return PartOf(window->Owner(), path); }
    std::string Shown(std::string_view path) const { return TextOf(window->Owner(), path); }
    float Fill(std::string_view path) const { return Part(path).Require<UIImage>().FillAmount(); }
    std::string Name() const { return Part("Name").Require<TextField>().Text(); }

    Ref<UIPlayerInfoWindow> window;
};

// The first five fields are written into the statistics, and the others are what the screen must
// show for them.
struct Record {
    int kills, deaths, played, wins, headshots;
    std::string killRatio;
    float killFill;
    std::string winRate;
    float winFill;
    std::string headshotRate;
};

}  // namespace

TEST(PlayerInfo, RatiosAndTotalsFollowTheRecord) {
    const Profile profile;
    // Ratios are cut off, not rounded: 3 wins of 8 are 37.5% and show as 37%, with the bar at
    // 0.37, and 1 kill to 4 deaths shows 0.2 though its bar stands at 0.25. Bars stop at 1, as for
    // 7 / 2 = 3.5. Headshots are a share of kills, so 9 of 12 give 75%. With no kills at all the
    // text is 0.0%, not 0%.
    const Record records[] = {
        {7, 2, 8, 3, 0, "3.5", 1, "37%", 0.37f, "0%"},
        {0, 0, 0, 0, 0, "0.0", 0, "0%", 0, "0.0%"},
        {12, 5, 1, 1, 9, "2.4", 1, "100%", 1, "75%"},
        {1, 4, 3, 0, 1, "0.2", 0.25f, "0%", 0, "100%"},
    };
    for (const Record& record : records) {
        SCOPED_TRACE(record.killRatio + " " + record.winRate);
        SceneStatisticData scene;
        scene.SceneName = "Dock";
        scene.Kills = record.kills, scene.Deaths = record.deaths, scene.Headshots = record.headshots;
        scene.PlayedTimes = record.played, scene.WinTimes = record.wins;
        scene.DoubleKills = 6, scene.SixKills = 1;
        // The whole list is replaced, so the totals come from this one scene and nothing carries
        // over from the record before.
        App::User().Statistics().ScenesStatistics = {scene};
        // The statistics are written straight into the model, so the window has to be told to read
        // them again.
        profile.window->UpdateUI();

        EXPECT_EQ(profile.Shown("KillRatio/Value"), record.killRatio);
        EXPECT_FLOAT_EQ(profile.Fill("KillRatio/Fill"), record.killFill);
        EXPECT_EQ(profile.Shown("WinRatio/Value"), record.winRate);
        EXPECT_FLOAT_EQ(profile.Fill("WinRatio/Fill"), record.winFill);
        EXPECT_EQ(profile.Shown("HeadshotRate/Value"), record.headshotRate);
        EXPECT_EQ(profile.Shown("Battles/Value"), std::to_string(record.played));
        EXPECT_EQ(profile.Shown("Deaths/Value"), std::to_string(record.deaths));
        EXPECT_EQ(profile.Shown("Double/Value"), "6");
        // The rampage figure is taken from the count of six kills, set to 1 above, apart from the
        // six double kills.
        EXPECT_EQ(profile.Shown("Rampage/Value"), "1");
    }
}

TEST(PlayerInfo, CopyingTheIdMarksItUntilTheScreenIsLeft) {
    Profile profile;
    const std::string id = App::User().Profile().Id();
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(profile.Shown("Id/Value"), id);
    EXPECT_FALSE(profile.Part("Copied").IsActive());

    profile.window->OnCopyClicked();
    EXPECT_EQ(Clipboard::Text(), id);
    EXPECT_TRUE(profile.Part("Copied").IsActive());

    // The mark is tied to one visit of the screen: leaving and coming back must clear it, although
    // the clipboard still holds the id.
    profile.Leave();
    profile.Open();
    EXPECT_FALSE(profile.Part("Copied").IsActive());
}

TEST(PlayerInfo, ANameIsShownOnceTheBackendHasTakenItAndARefusedOneGivesWayToTheStoredName) {
    const Profile profile;
    PlayerProfile& player = App::User().Profile();

    profile.window->OnEndEditorName("Twelve Chars");
    // The backend's answer takes a few frames, and the stored name changes only with it.
    RunFrames(4);
    EXPECT_EQ(player.DisplayName(), "Twelve Chars");
    // The name has twelve characters, counting the space, out of the twenty allowed.
    EXPECT_EQ(profile.Shown("NameLength"), "12/20");

    // The field is given another text first; otherwise it would already read the stored name, and
    // its return could not be seen.
    profile.Part("Name").Require<TextField>().SetText("Zed");
    profile.window->OnEndEditorName("");
    EXPECT_EQ(profile.Name(), "Twelve Chars");

    // From here the backend refuses, so both the stored name and the text in the field must end up
    // as they were.
    Platform::Conditions<Platform::Backend>::Get().failing = true;
    profile.Part("Name").Require<TextField>().SetText("Zed");
    profile.window->OnEndEditorName("Zed");
    RunFrames(4);
    EXPECT_EQ(player.DisplayName(), "Twelve Chars");
    EXPECT_EQ(profile.Name(), "Twelve Chars");
}

TEST(PlayerInfo, ThePickerHighlightsOneAvatarAndBuildsItsItemsOnce) {
    const Profile profile;
    PlayerProfile& player = App::User().Profile();
    player.SetAvatarIndex(2);
    profile.window->OnChangeAvatar();
    RunSeconds(0.5);

    auto& picker = *Scene::Find<UISelectedAvatarPopup>();
    // Collects every highlighted index and not just the first, so an old highlight left on beside
    // the new one would fail the comparison.
    const auto highlighted = [&] {
        std::vector<int> found;
        for (UIAvatarItem* item : picker.Items()) {
            if (item->Selected()) found.push_back(item->Index());
        }
        return found;
    };
    ASSERT_EQ(picker.Items().size(), App::User().Avatars().size());
    EXPECT_EQ(highlighted(), std::vector{2});
    // A click only moves the highlight; the profile keeps its avatar until the choice is
    // confirmed.
    picker.Items()[5]->OnButtonClick();
    EXPECT_EQ(highlighted(), std::vector{5});

    picker.OnConfirm();
    RunSeconds(0.5);
    EXPECT_FALSE(picker.Showing());
    EXPECT_EQ(player.AvatarIndex(), 5);
    EXPECT_EQ(profile.Part("Avatar/Picture").Require<UIImage>().GetSprite(), App::User().GetAvatar(5));

    // Offline the choice is refused, and nothing changes.
    Platform::Conditions<Platform::Backend>::Get().failing = true;
    profile.window->OnChangeAvatar();
    RunSeconds(0.5);
    // This is the second opening of the picker. Had it built its items again without clearing the
    // old ones, their number would now exceed that of the avatars.
    EXPECT_EQ(picker.Items().size(), App::User().Avatars().size());
    EXPECT_EQ(highlighted(), std::vector{5});
    picker.OnConfirm();
    RunSeconds(0.5);
    EXPECT_EQ(player.AvatarIndex(), 5);
}
