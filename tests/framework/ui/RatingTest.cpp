/*
 * Plays the rating popup through the real menu scene, from the tap on a star to its traces in
 * storage, opened links and the review file. The fixture loads the menu, finds the popup and
 * records when the loading overlay comes and goes. The tests then press parts by name and let time
 * run until the popup has closed. Several results, such as the count of times asked, are only
 * written when the popup closes, so the order of the checks is part of what they test.
 */
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "framework/app/App.h"
#include "framework/ui/AppRater.h"
#include "framework/ui/UIControl.h"
#include "framework/ui/UIRatePopup.h"
#include "platform/Disk.h"
#include "platform/Home.h"
#include "platform/KeyValueStore.h"
#include "platform/Links.h"
#include "platform/Network.h"
#include "support/Testing.h"

using namespace Engine;
using namespace Platform;
using namespace QMFramework;
using testing::ElementsAre;

namespace {

class Rating : public testing::Test, public Tracked {
protected:
    // The menu has to be loaded and run before the popup is looked up through UIControl. The log
    // then holds true for each start of the loading overlay and false for each end, so a balanced
    // log means no overlay was left up.
    Rating() {
        App::Create();
        Scene::LoadNow("Menu");
        Testing::RunFrames(2);
        popup = UIControl::Instance()->GetPopup<UIRatePopup>();
        App::StartShowLoadingPopupEvent.Subscribe(this, [this] { loading.push_back(true); });
        App::EndShowLoadingPopupEvent.Subscribe(this, [this] { loading.push_back(false); });
    }

    Object& Part(std::string_view name) const { return *Ref(popup->Owner().FindDescendant(name)); }
    void Click(std::string_view name) const { Part(name).Require<Button>().Click(); }
    // Works without letting a frame pass, so the popup may still be animating when it returns.
    void Rate(int stars) const {
        popup->Show();
        Click(fmt::format("Star{}", stars));
        Click("Rate");
    }
    bool Closes() const {
        return Testing::RunUntil([this] { return !popup->Showing(); }, 5);
    }
    static int TimesAsked() { return KeyValueStore::GetInt(AppRater::SaveTag::AskedForRating); }
    // The review file stands for the store's side: it exists once a review has gone through.
    static bool WasReviewed() { return Disk::Exists(Home::ServicesFolder() / "reviews.txt"); }
    /// The menu's toast, if it is up.
    static std::string Toast() {
        const Object* content = Scene::FindNamed("Toast")->FindDescendant("Content");
        return content && content->IsActiveInScene() ? content->FindDescendant("Message")->Require<Label>().Text() : "";
    }

    Ref<UIRatePopup> popup;
    std::vector<bool> loading;
};

}  // namespace

TEST_F(Rating, StarsLightUpToTheOneClickedAndNothingIsSentWithoutOne) {
    popup->Show();
    Click("Rate");
    EXPECT_FALSE(AppRater::HasRated());

    // A lower star after a higher one takes the extra lights away, leaving 1 and 2 lit.
    Click("Star5");
    Click("Star2");
    // Neither a part that is not a star nor null may change the choice.
    popup->OnStarClicked(&Part("Rate"));
    popup->OnStarClicked(nullptr);
    // The lights are named 1 to 5, apart from the buttons Star1 to Star5.
    for (int star = 1; star <= 5; ++star) EXPECT_EQ(Part(std::to_string(star)).IsActive(), star <= 2) << star;
}

TEST_F(Rating, APoorOneEndsTheAskingAtOnceAndOffersTheFeedbackPage) {
    // Three stars still lead to the feedback page, while the tests below send four and five to the
    // store.
    Rate(3);
    EXPECT_TRUE(Part("ReportPage").IsActive() && !Part("RatePage").IsActive());
    // The player can no longer be asked from here on, though the count only goes up once the popup
    // has closed.
    EXPECT_FALSE(AppRater::CanAskForRating());
    EXPECT_EQ(TimesAsked(), 0);

    popup->ReportProblem();
    ASSERT_TRUE(Closes());
    EXPECT_EQ(Toast(), "Thanks! We read every report.");
    EXPECT_THAT(Links::Opened(), ElementsAre(testing::EndsWith("/feedback")));
    EXPECT_EQ(TimesAsked(), 1);
    EXPECT_FALSE(WasReviewed());

    // Opening it again must start from the stars, not from the page it was closed on.
    popup->Show();
    EXPECT_TRUE(Part("RatePage").IsActive() && !Part("ReportPage").IsActive());
}

TEST_F(Rating, AGoodOneGoesToTheStoreAndClosesWhetherOrNotItAnswers) {
    // Without a network the popup still closes, and its overlay comes and goes just as it does
    // with one.
    Network::SetReachability(Network::Reachability::None);
    Rate(5);
    ASSERT_TRUE(Closes());
    EXPECT_FALSE(WasReviewed());

    Network::SetReachability(Network::Reachability::Lan);
    Rate(4);
    // The dialog is hidden while the store is asked. It has to be active again after closing, or
    // the next Show would open an empty popup.
    EXPECT_FALSE(Part("Dialog").IsActive());
    ASSERT_TRUE(Closes());
    EXPECT_EQ(Toast(), "Thanks for your rating!");
    EXPECT_TRUE(WasReviewed() && Part("Dialog").IsActive());
    EXPECT_THAT(loading, ElementsAre(true, false, true, false));
    EXPECT_EQ(TimesAsked(), 2);
    EXPECT_FALSE(AppRater::HasRated());
}

TEST_F(Rating, ASendTappedWhileItClosesStartsNoReviewAndAReviewCutShortTakesItsOverlayAway) {
    popup->Show();
    // Gives the popup time to open, so that Dismiss has something to animate and the tap lands
    // while it is closing.
    Testing::RunSeconds(0.5);
    Click("Star5");
    popup->Dismiss();
    Click("Rate");
    ASSERT_TRUE(Closes());
    EXPECT_TRUE(loading.empty());

    Rate(5);
    // Closes at once with the review under way. The long wait shows that the overlay is ended once
    // and that nothing late starts or ends it again.
    popup->Dismiss(true);
    Testing::RunSeconds(5);
    EXPECT_THAT(loading, ElementsAre(true, false));
}

TEST_F(Rating, OnlyAnAnimatedDismissalCountsAsAsking) {
    popup->Show();
    // An immediate dismissal leaves no mark, while the Close button below records both the asking
    // and its date.
    popup->Dismiss(true);
    EXPECT_TRUE(AppRater::CanAskForRating());

    popup->Show();
    Click("Close");
    EXPECT_FALSE(AppRater::CanAskForRating());
    EXPECT_EQ(KeyValueStore::GetString(AppRater::SaveTag::LastAskedDate), "2024-06-12");
}

TEST_F(Rating, TheMenuOffersItOnlineAfterADayAndFiveMatches) {
    using enum Network::Reachability;
    // The first three rows each miss one condition: the time, the matches or the network. The last
    // meets both limits exactly, at 24 hours and 5 matches. It has to stay last, because it leaves
    // the popup up for the Close below.
    const struct {
        double hours;
        int matches;
        Network::Reachability network;
        bool offered;
    } cases[] = {{23.9, 9, Lan, false}, {99, 4, Lan, false}, {99, 9, None, false}, {24, 5, Carrier, true}};
    UIControl& menu = *UIControl::Instance();
    SequenceHandle step;
    for (const auto& [hours, matches, network, offered] : cases) {
        Network::SetReachability(network);
        step = menu.Start(menu.OfferRating(Calendar::UtcNow().AddHours(-hours), matches));
        Testing::RunSeconds(1);
        EXPECT_EQ(popup->Showing(), offered) << hours << " hours, " << matches << " matches";
        // The step lasts as long as the popup it offered, so whatever waits on it goes on only
        // after the popup has closed.
        EXPECT_EQ(step.IsRunning(), offered);
    }

    Click("Close");
    Testing::RunSeconds(1);
    EXPECT_FALSE(step.IsRunning());
}

TEST(AppRater, BuildsSafeAddresses) {
    // Works on UTF-8 bytes, so é becomes the two escapes %C3%A9.
    EXPECT_EQ(AppRater::MyEscape("a b+c&é/"), "a%20b%2Bc%26%C3%A9%2F");
    AppRater::ContinueToRateURL();
    EXPECT_THAT(Links::Opened(), ElementsAre(testing::EndsWith("details?id=com.quenmoor.kestrava")));
}
