/*
 * Walks the menu's daily quest panel from an unfinished quest through its info popup to the
 * claimed reward, then measures the panel's task label against long task texts. Both cases finish
 * a match and load the menu before they look the panel up, because the objects they hold must
 * belong to the scene loaded last. The quest is changed directly and time is run afterwards, so
 * the views are seen reacting to it.
 */
#include "screens/meta/UIDailyQuest.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIRect.h"
#include "engine/core/Format.h"
#include "framework/ui/UIControl.h"
#include "progression/Career.h"
#include "progression/quests/DailyQuestData.h"
#include "progression/quests/DailyQuestItem.h"
#include "progression/quests/DailyQuestManager.h"
#include "screens/meta/UIOpenCasesPopup.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;

TEST(DailyQuestPanel, ShowsTheQuestAndItsClaimOpensTheRewardCrate) {
    BootToMenu();
    FinishMatch();
    Scene::LoadNow("Menu");
    RunSeconds(2);
    Object& panel = *Ref(UIControl::Instance()->Owner().FindDescendant("QuestPanel"));
    auto& view = panel.Require<UIDailyQuest>();
    DailyQuestItem* quest = App::Quests().CurrentQuest();
    ASSERT_TRUE(App::Quests().Enabled() && quest);
    EXPECT_TRUE(Ref(panel.FindDescendant("Quest"))->IsActive());
    EXPECT_FALSE(Ref(panel.FindDescendant("Claim"))->IsActive());

    view.OnPoint();
    RunSeconds(1);
    auto* info = UIControl::Instance()->GetPopup<UIDailyQuestInfoPopup>();
    EXPECT_TRUE(info->Showing());
    EXPECT_EQ(Ref(info->Owner().FindDescendant("Count"))->Require<Label>().Text(),
              fmt::format("{} of {} done", quest->CompletedAmount(), quest->RequiredAmount()));
    // The ring stands on the first of the day's three marks, where the popup's layout has put it.
    const auto centre = [](const Object* rect) { return Ref(rect)->Require<UIRect>().ScreenBounds().Center(); };
    // The search for the dot starts below Step1, so a dot of another step cannot be taken for it.
    const Object* step = Ref(info->Owner().FindDescendant("Step1"))->FindDescendant("Dot");
    EXPECT_LT(glm::distance(centre(info->Owner().FindDescendant("Indicator")), centre(step)), 1.0f);
    info->Dismiss();
    RunSeconds(1);

    // Writing the full amount into the quest stands in for playing it out, and the frames after it
    // let the panel bring up its claim button.
    quest->SetCompletedAmount(quest->RequiredAmount());
    RunFrames();
    EXPECT_TRUE(Ref(panel.FindDescendant("Claim"))->IsActive());
    // The same call opened the popup earlier, so what it does now depends on the quest's state.
    view.OnPoint();
    RunSeconds(1);
    EXPECT_FALSE(info->Showing()) << "a quest that can be claimed has nothing more to tell";

    view.Claim();
    RunSeconds(1);
    EXPECT_EQ(App::Quests().DailyCompletedQuest(), 1);
    EXPECT_TRUE(UIControl::Instance()->GetPopup<UIOpenCasesPopup>()->Showing());
}

TEST(DailyQuestPanel, HasRoomForTheLongestTaskAtItsLargestAmount) {
    BootToMenu();
    FinishMatch();
    Scene::LoadNow("Menu");
    RunSeconds(2);
    const Object& panel = *Ref(UIControl::Instance()->Owner().FindDescendant("QuestPanel"));
    auto& task = Ref(panel.FindDescendant("Task"))->Require<Label>();
    for (const char* quest : {"Kills", "Matches", "Wins", "Headshots", "Pickups"}) {
        const auto& data = Content::Load<DailyQuestData>(fmt::format("quests/{}", quest));
        const std::string text = Engine::Format(TextKey{data.RawDescrition()}.Text(), 99);
        // The menu's own label is refilled, so the font and the room are the real ones, and the
        // frames let the layout settle before the widths are compared.
        task.SetText(text);
        RunFrames();
        EXPECT_LE(task.NaturalWidth(), task.Owner().Require<UIRect>().Width()) << '"' << text << "\" is cut short";
    }
}
