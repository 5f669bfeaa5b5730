/*
 * Checks how kills, joins and streaks reach the screen, first as plain text and then in a loaded
 * round. The first two tests hand a KillFeed record straight to UIKillFeedItem and compare the
 * markup it returns. The MatchHud tests create a room, load a scene and then feed in events, real
 * damage or notifier calls, reading the results from the objects under "Lines", the notifiers in
 * the scene and the local player's properties. Time matters throughout: lines and announcements
 * live for set spans, so the waits between checks are part of what is tested.
 */
#include "engine/canvas/Label.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "match/bots/AIAgent.h"
#include "match/bots/combat/HealthScript.h"
#include "match/kills/KillFeedManager.h"
#include "match/kills/KillStreakManager.h"
#include "match/modes/AIManager.h"
#include "match/modes/DamageData.h"
#include "match/modes/EventHandler.h"
#include "match/modes/GameManagerMultiPlayer.h"
#include "match/modes/MultiPlayerGameData.h"
#include "match/room/QMNetwork.h"
#include "player/inventory/WeaponID.h"
#include "screens/hud/UIKillFeedItem.h"
#include "screens/hud/UIKillNotifier.h"
#include "support/Boot.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

namespace {

constexpr const char* Local = "AmberFox";

Trivex::WeaponID* Ranger() {
    return &Content::Load<Trivex::WeaponID>("weapons/ids/Ranger");
}

std::string TextOf(const Object& line) {
    return line.FindInChildren<Label>()->Text();
}

TEST(KillFeedLine, WritesFlagsNamesAndIconsInTheirOrderAndColours) {
    BootApp();
    QMNetwork::SetNickName(Local);
    // The local player's name is #FFB627 whatever the team; others get #3DA5FF for Team1, #FF4D4D
    // for Team2 and #FFFFFF for None. Flag codes are lowered, so "DE" gives "de", while an empty
    // code or one with quotes in it gives no flag. In names each "<" becomes "<lt>", so a player's
    // text cannot open or close a tag. Weapon icon 1 comes before head shot icon 0, and without a
    // gun or a victim's flag a single space parts the names.
    const struct {
        KillFeed feed;
        std::string expected;
    } cases[] = {
        {{.Killer = Local,
          .KillerCountryCode = "DE",
          .Killed = "Kozi",
          .KilledCountryCode = "fr",
          .HeadShot = true,
          .GunID = Ranger(),
          .KillerTeam = Team::Team1,
          .KilledTeam = Team::Team2},
         "<sprite=\"EmojiFlags\" name=\"de\"> <color=#FFB627>AmberFox</color><sprite=\"EmojiWeapons\" index=1>"
         "<sprite=\"EmojiWeapons\" index=0> <sprite=\"EmojiFlags\" name=\"fr\"> <color=#FF4D4D>Kozi</color>"},
        {{.Killer = "Kozi",
          .Killed = Local,
          .KilledCountryCode = "us",
          .GunID = Ranger(),
          .KillerTeam = Team::Team2,
          .KilledTeam = Team::Team1},
         "<color=#FF4D4D>Kozi</color><sprite=\"EmojiWeapons\" index=1> <sprite=\"EmojiFlags\" name=\"us\"> "
         "<color=#FFB627>AmberFox</color>"},
        {{.Killer = "Kozi", .Killed = "Hayabusa", .KillerTeam = Team::Team2, .KilledTeam = Team::Team1},
         "<color=#FF4D4D>Kozi</color> <color=#3DA5FF>Hayabusa</color>"},
        {{.Killer = "<size=90>Big",
          .KillerCountryCode = "de\" index=\"3",
          .Killed = "x</color>",
          .GunID = Ranger(),
          .KillerTeam = Team::Team2,
          .KilledTeam = Team::None},
         "<color=#FF4D4D><lt>size=90>Big</color><sprite=\"EmojiWeapons\" index=1><color=#FFFFFF>x<lt>/color></color>"},
    };
    for (const auto& [feed, expected] : cases) EXPECT_EQ(UIKillFeedItem::OnKillMessage(feed), expected) << expected;
}

TEST(KillFeedLine, AnnouncesAJoinWithTheTeamsNameInItsColour) {
    BootApp();
    QMNetwork::SetNickName(Local);
    const KillFeed bot{
        .Killer = "Kozi", .KillerCountryCode = "KE", .Message = "kf_msg_join", .KillerTeam = Team::Team2};
    // The message key is replaced by its text and followed by the team's name. The team's name
    // keeps the team's colour even when the joining player is the local one, whose own name has
    // its special colour.
    EXPECT_EQ(UIKillFeedItem::OnTeamHighlightMessage(bot),
              "<sprite=\"EmojiFlags\" name=\"ke\"> <color=#FF4D4D>Kozi</color> joined <color=#FF4D4D>Vipers</color>");

    const KillFeed player{.Killer = Local, .Message = "kf_msg_join", .KillerTeam = Team::Team1};
    EXPECT_EQ(UIKillFeedItem::OnTeamHighlightMessage(player),
              "<color=#FFB627>AmberFox</color> joined <color=#3DA5FF>Kestrels</color>");
}

/// A round on a bare floor, where nobody dies unless the test kills them.
class MatchHud : public testing::Test, public Tracked {
protected:
    // The nickname must equal Local, because Kill() names Local as the killer. The room exists
    // before the scene loads, and one frame passes so that the scene's components have run before
    // a test touches them.
    void SetUp() override {
        BootApp();
        QMNetwork::SetNickName(Local);
        QMNetwork::CreateRoom("Room", {8, "", {{PropertiesKeys::RoomTimeKey, 300}}});
        Scene::LoadNow("test/WalledRound");
        RunFrames();
    }

    // The manager and the list are looked up on each call, not kept, since every test loads the
    // scene again. Both are dereferenced unchecked, so they may be used only after SetUp.
    static KillFeedManager& Feed() { return *KillFeedManager::Instance(); }
    static Object& Lines() { return *Scene::FindNamed("Lines"); }
    // A property that was never set reads as 0, which lets a test expect 0 for a streak that has
    // not happened.
    static int Property(const char* key) {
        return PlayerExtensions::GetPropertyValue(QMNetwork::LocalPlayer(), key, 0);
    }

    // Raises the kill event directly, with no bot or damage involved, so the victim may be any
    // name and several kills can fall within one frame.
    static void Kill(std::string victim, bool headshot = false) {
        EventHandler::FireLocalKillEvent({.Killer = Local, .Killed = std::move(victim), .ByHeadshot = headshot});
    }

    /// The names of the announcements as they appear, with the tenths of a second at which they do.
    static std::vector<std::pair<std::string, int>> Announcements(double seconds) {
        std::vector<std::pair<std::string, int>> shown;
        // Remembers the notifiers already recorded, as each stays up for many frames and would
        // otherwise be listed again in every one.
        std::vector<Ref<UIKillNotifier>> seen;
        mostAtOnce = 0;
        const double start = Time::Now();
        while (Time::Now() - start < seconds) {
            // The frame runs before the first look, so an announcement that appears in it is still
            // timed as 0 after rounding.
            RunFrames();
            mostAtOnce = std::max(mostAtOnce, Scene::FindAll<UIKillNotifier>().size());
            for (UIKillNotifier* notifier : Scene::FindAll<UIKillNotifier>()) {
                if (std::ranges::find(seen, Ref<UIKillNotifier>(notifier)) != seen.end()) continue;
                seen.emplace_back(notifier);
                // The label may still be inactive in the frame in which its notifier is found, so
                // inactive children are searched too.
                shown.emplace_back(notifier->Owner().FindInChildren<Label>(Inactive::Include)->Text(),
                                   static_cast<int>(Math::Round(static_cast<float>((Time::Now() - start) * 10))));
            }
        }
        return shown;
    }

    static inline std::size_t mostAtOnce = 0;  ///< Announcements on the screen together, during the last wait.
};

TEST_F(MatchHud, PutsTheNewestLineOnTopAndLetsEachFadeAfterFiveSeconds) {
    // Lines may already be there when the round begins, so the count is compared with this one and
    // not with zero.
    const std::size_t before = Lines().Children().size();
    Feed().SendTeamHighlightMessageEvent("Kozi", "ke", "kf_msg_join", Team::Team2);
    Feed().SendTeamHighlightMessageEvent("Hayabusa", "jp", "kf_msg_join", Team::Team1);
    Feed().OnMessageReceive({{PropertiesKeys::KFMessageType, KillFeedMessageType::Message}});
    ASSERT_EQ(Lines().Children().size(), before + 2) << "a plain message shows no line";
    EXPECT_THAT(TextOf(*Lines().Children()[0]), testing::HasSubstr("Hayabusa"));
    EXPECT_THAT(TextOf(*Lines().Children()[1]), testing::HasSubstr("Kozi"));

    const Ref<Object> line = Lines().Children()[0];
    // The line's age follows scaled time: the eight seconds at scale 0 add nothing. After that it
    // is still there at 5.5 s, fading, and gone at 6.5 s.
    Time::SetScale(0);
    RunSeconds(8);
    EXPECT_TRUE(line) << "a paused game neither waits nor fades";
    Time::SetScale(1);
    RunSeconds(5.5);
    EXPECT_TRUE(line);
    RunSeconds(1);
    EXPECT_FALSE(line);
}

TEST_F(MatchHud, WritesTheKillsOfThePlayerAndOfBots) {
    RunSeconds(26);
    std::vector<AIAgent*> red, blue;
    // Sorts the bots by side. The player and a bot that is not on Team2 each shoot one from Team2,
    // which is why two victims and one shooter are required below.
    for (AIAgent* bot : AIManager::Instance()->AllBots) (bot->AITeam == Team::Team2 ? red : blue).push_back(bot);
    ASSERT_GE(red.size(), 2u);
    ASSERT_FALSE(blue.empty());

    const auto shoot = [](AIAgent& victim, const GameManagerMultiPlayer::Actor& shooter) {
        victim.Require<Ostrel::HealthScript>().Damage(
            DamageData{.Damage = 1000, .From = shooter->Name, .GunId = Ranger(), .SourceActor = shooter});
    };
    // The names are copied before any shot, so the checks need not go back to bots that have died.
    const std::string first = red[0]->AIName(), second = red[1]->AIName(), mate = blue[0]->AIName();
    shoot(*red[0], GameManagerMultiPlayer::Instance()->LocalActor);
    shoot(*red[1], blue[0]->Actor());
    // The newest line is on top, so the bot's kill, fired second, is child 0 and the player's is
    // child 1.
    EXPECT_THAT(TextOf(*Lines().Children()[0]), testing::HasSubstr(mate + "</color><sprite=\"EmojiWeapons\" index=1>"));
    EXPECT_THAT(TextOf(*Lines().Children()[0]), testing::HasSubstr(second));
    EXPECT_THAT(TextOf(*Lines().Children()[1]), testing::HasSubstr("AmberFox</color><sprite"));
    EXPECT_THAT(TextOf(*Lines().Children()[1]), testing::HasSubstr(first));
}

TEST_F(MatchHud, NamesABotThatTheRoundDidNotNameByItsObject) {
    RunSeconds(1);
    // This bot is instantiated by the test itself, so its AIName stays empty and the feed has to
    // fall back on the object's name.
    Object& placed = Instantiate(*MultiPlayerGameData::Instance()->GetBot(Team::Team2, 0));
    placed.SetName("Sentry");
    RunSeconds(6);
    AIAgent& sentry = placed.Require<AIAgent>();
    ASSERT_TRUE(sentry.AIName().empty());
    const GameManagerMultiPlayer::Actor& player = GameManagerMultiPlayer::Instance()->LocalActor;
    sentry.Require<Ostrel::HealthScript>().Damage(
        DamageData{.Damage = 1000, .From = player->Name, .GunId = Ranger(), .SourceActor = player});
    ASSERT_FALSE(Lines().Children().empty());
    EXPECT_THAT(TextOf(*Lines().Children()[0]), testing::HasSubstr("Sentry</color>"));
}

TEST_F(MatchHud, AnnouncesAStreakOneAtATimeAndCountsIt) {
    Kill("A");
    Kill("B");
    Kill("C");
    // All three kills happen at once, but their announcements queue: the second appears after
    // about 1.6 s and the third after about 3.1 s, which is why the wait lasts 3.5 s.
    EXPECT_THAT(Announcements(3.5),
                ElementsAre(std::pair("KILL", 0), std::pair("DOUBLE KILL", 16), std::pair("TRIPLE KILL", 31)));
    EXPECT_EQ(Property(PropertiesKeys::DoubleKillKey), 1);
    EXPECT_EQ(Property(PropertiesKeys::TripleKillKey), 1);

    // These are kills four to seven of the same streak. Nothing ranks above six, so the sixth and
    // the seventh both add to SixKillKey, which ends at 2.
    for (const char* victim : {"D", "E", "F", "G"}) Kill(victim);
    EXPECT_EQ(KillStreakManager::Instance()->CurrentStreak(), 7);
    EXPECT_EQ(Property(PropertiesKeys::FourKillKey), 1);
    EXPECT_EQ(Property(PropertiesKeys::FiveKillKey), 1);
    EXPECT_EQ(Property(PropertiesKeys::SixKillKey), 2);
}

TEST_F(MatchHud, AnnouncesAHeadshotBeforeTheKill) {
    // One kill with a head shot queues two announcements but raises the streak by only one.
    Kill("A", true);
    EXPECT_THAT(Announcements(2), ElementsAre(std::pair("HEADSHOT", 0), std::pair("KILL", 16)));
    EXPECT_EQ(mostAtOnce, 1u) << "the kill waits until the head shot has gone";
    EXPECT_EQ(Property(PropertiesKeys::HeadshotKey), 1);
    EXPECT_EQ(KillStreakManager::Instance()->CurrentStreak(), 1);
}

TEST_F(MatchHud, StartsAStreakAnewAfterTheComboWindowOrADeath) {
    Kill("A");
    // Just longer than the combo window, so B starts a new streak at 1 and no double kill is
    // counted.
    RunSeconds(10.5);
    Kill("B");
    EXPECT_EQ(KillStreakManager::Instance()->CurrentStreak(), 1);
    EXPECT_EQ(Property(PropertiesKeys::DoubleKillKey), 0);

    Kill("C");
    // C has just made a double with B. The death resets the streak, so D counts as 1 and the
    // double kill count stays at 1.
    EventHandler::FireLocalPlayerDeath();
    Kill("D");
    EXPECT_EQ(KillStreakManager::Instance()->CurrentStreak(), 1);
    EXPECT_EQ(Property(PropertiesKeys::DoubleKillKey), 1);
}

TEST_F(MatchHud, QueuesTheConfigurationsOwnEntries) {
    Kill("A", true);
    Kill("B", true);
    KillStreakManager& streaks = *KillStreakManager::Instance();
    // Each call takes the next entry off the queue, here head shot, kill, head shot. No frame runs
    // first, so the screen has not emptied it. Both head shots are the same configuration object,
    // so the first pointer already carries the later victim, "B".
    const KillStreakInfo* first = streaks.GetQueueNotifier();
    streaks.GetQueueNotifier();
    EXPECT_EQ(streaks.GetQueueNotifier(), first) << "the second head shot";
    EXPECT_EQ(first->Info.Killed, "B");
    EXPECT_EQ(first->KillId, -1);
}

TEST_F(MatchHud, ReplacesAShownAnnouncementOnlyWhenTheConfigurationSaysSo) {
    KillNotifierData& data = *KillNotifierData::Instance();
    for (const bool overrides : {true, false}) {
        data.OverrideOnNewStreak = overrides;
        auto& notifier = Instantiate(*data.KillStrikeNotifierPrefab).Require<UIKillNotifier>();
        const Ref<Object> shown = &notifier.Owner();
        notifier.Show(data.GetKillStreakInfo(KillStreakType::Kill));
        RunSeconds(data.TimeToShow / 2);
        notifier.Show(data.GetKillStreakInfo(KillStreakType::TripleKill));
        EXPECT_EQ(notifier.Owner().FindInChildren<Label>()->Text(), overrides ? "TRIPLE KILL" : "KILL");

        // With overriding, the second Show restarts the full time; without it, only the remaining
        // half is left. Either way this point is 0.2 s past the end, inside the hide clip, and the
        // next wait passes the clip's 0.3 s.
        RunSeconds(overrides ? data.TimeToShow + 0.2 : data.TimeToShow / 2 + 0.2);
        EXPECT_TRUE(shown) << "its hide clip takes 0.3 s";
        RunSeconds(0.2);
        EXPECT_FALSE(shown);
    }
}

}  // namespace
