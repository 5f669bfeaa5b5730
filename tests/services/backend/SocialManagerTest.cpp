/*
 * Signs in to the game services through the dialog on screen and checks the profile, the
 * leaderboard and the callback. SignIn opens the request and Tap presses a named button; both then
 * run half a second so that the result can arrive. Results collect in `answers`, whose length
 * shows how often the callback ran.
 */
#include "services/backend/SocialManager.h"

#include "engine/canvas/CanvasTesting.h"
#include "engine/canvas/Label.h"
#include "platform/Network.h"
#include "progression/Career.h"
#include "screens/menu/UIExitGamePopup.h"

using namespace Engine;
using namespace Platform;
using namespace QMFramework;
using namespace Testing;
using testing::ElementsAre;

namespace {

class SocialManagerTest : public testing::Test {
protected:
    void SetUp() override { BootAndSettle(); }

    void SignIn(bool silent = false) {
        App::SocialManager().Authenticate(silent, [this](bool signedIn) { answers.push_back(signedIn); });
        RunSeconds(0.5);
    }

    static void Tap(std::string_view name) {
        // The tap lands on the Icon below the named object, at its position on screen, so it takes
        // the same way as a finger.
        const Ref icon = Ref(Scene::FindNamed(name))->FindDescendant("Icon");
        Finger().Tap(icon->Require<UIRect>().ScreenPosition());
        RunSeconds(0.5);
    }

    std::vector<bool> answers;
};

}  // namespace

TEST_F(SocialManagerTest, TheFirstSignInTakesTheAccountsNameAndEachOneReportsTheTotals) {
    FinishMatch(true, 1234);
    SignIn();
    EXPECT_TRUE(Application::IsPaused());
    Tap("ConfirmSignIn");
    EXPECT_FALSE(Application::IsPaused());
    PlayerProfile& profile = App::User().Profile();
    EXPECT_EQ(profile.DisplayName(), "SkyHunter");
    profile.SetAvatarIndex(PlayerProfile::GameServicesAvatar);
    EXPECT_EQ(profile.Avatar()->AssetName(), "Account");

    profile.SetDisplayName("Mine");
    App::SocialManager().Logout();
    EXPECT_EQ(profile.Avatar(), App::User().GetAvatar(0));
    // This score is sent while signed out and must not count: the board later shows 1234 + 6 =
    // 1,240.
    App::SocialManager().SubmitScore("total_kills", 9999);
    FinishMatch(true, 6);
    App::SocialManager().ShowLeaderboard("total_kills");
    RunSeconds(0.5);
    // Opening the board while signed out asks for a sign-in first. It does not go through SignIn,
    // so `answers` keeps its single entry.
    Tap("ConfirmSignIn");
    EXPECT_EQ(profile.DisplayName(), "Mine");
    EXPECT_EQ(Ref(Scene::FindNamed("Score"))->Require<Label>().Text(), "1,240");
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(SocialManagerTest, ACancelledOrFailedSignInIsAnsweredOnceAndChangesNothing) {
    App::GoToMenu(UIScreenType::Home);
    RunSeconds(2);
    SignIn();
    Tap("CancelSignIn");
    SignIn();
    Tap("Close");
    SignIn();
    for (const bool down : {true, false}) {
        Input::Inject(Input::KeyChange{Key::Escape, down});
        RunFrames(3);
    }
    EXPECT_EQ(Scene::Find<UIExitGamePopup>(), nullptr) << "the menu underneath took the back key too";
    Network::SetReachability(Network::Reachability::None);
    SignIn();
    // One answer each for Cancel, Close, the back key and the missing network.
    EXPECT_THAT(answers, ElementsAre(false, false, false, false));
    EXPECT_FALSE(App::SocialManager().Signed());
    EXPECT_FALSE(Application::IsPaused());
}

TEST_F(SocialManagerTest, ASilentSignInWithoutTheServicesAppIsNotAnswered) {
    SignIn(true);
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_THAT(answers, ElementsAre());
}
