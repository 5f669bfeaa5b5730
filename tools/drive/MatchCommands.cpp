#include "drive/Autopilot.h"
#include "drive/Driver.h"
#include "engine/canvas/Inspection.h"
#include "engine/core/Global.h"
#include "framework/app/App.h"
#include "match/bots/AIAgent.h"
#include "match/mission/GameManager.h"
#include "match/modes/AIManager.h"
#include "match/modes/GameManagerMultiPlayer.h"
#include "match/modes/GameRuntime.h"
#include "match/modes/MatchTimeManager.h"
#include "match/modes/MultiPlayerGameData.h"
#include "match/room/QMNetwork.h"
#include "progression/profile/ProfileData.h"
#include "screens/loadout/UIWeaponTryPopup.h"

using namespace Engine;
using namespace QMFramework;

namespace Drive {
namespace {

constexpr double Patience = 30;  ///< Seconds for each step of a start.

/// The close button of a full-screen ad on the screen, if one is up.
const char* ShownAd() {
    for (const char* close : {"CloseAd", "SkipAd"}) {
        const auto named = [close](const Inspection::Item& item) {
            return item.object && item.object->Name() == close;
        };
        if (std::ranges::any_of(Inspection::OnScreen(), named)) return close;
    }
    return nullptr;
}

/// Runs until the condition holds. A full-screen ad that comes up meanwhile, over the search or the loading screen,
/// holds the game until it is closed, so it is closed as a player would.
void AwaitPastAds(Driver& driver, const char* what, const std::function<bool()>& condition) {
    constexpr int MostAds = 5;
    for (int ads = 0;; ++ads) {
        const char* ad = nullptr;
        if (!driver.WaitUntil([&] { return condition() || (ad = ShownAd()) != nullptr; }, Patience))
            throw Failure(fmt::format("{} did not come", what));
        if (condition()) return;
        if (ads == MostAds) throw Failure(fmt::format("{} did not come: ad after ad", what));
        driver.RunLine(fmt::format("tap {}", ad));
    }
}

int WholeNumber(const Arguments& arguments, std::size_t index, int fallback, int low, int high) {
    const double number = arguments.Number(index, fallback);
    if (number < low || number > high || number != std::floor(number))
        throw Failure(fmt::format("{} is no whole number from {} to {}", number, low, high));
    return static_cast<int>(number);
}

SceneInfo ChosenScene(const Arguments& arguments) {
    const std::vector<SceneInfo>& maps = MultiPlayerGameData::Instance()->AllScenes;
    SceneInfo scene = maps[WholeNumber(arguments, 2, 0, 0, static_cast<int>(maps.size()) - 1)];
    scene.MaxPlayer = static_cast<std::uint8_t>(WholeNumber(arguments, 0, scene.MaxPlayer, 1, 255));
    scene.RoomTime = WholeNumber(arguments, 1, scene.RoomTime, 0, std::numeric_limits<int>::max());
    return scene;
}

bool RoundHasBegun() {
    return GameRuntime::IsMultiplayer && GameManagerMultiPlayer::Instance()->GameMatchSate == GameMatchState::Playing;
}

/// From a menu, a match or a mission; a level that is being searched for or loaded is first let begin, and a
/// full-screen ad, which holds the game until it is closed, is closed as a player would.
void LeaveToMenu(Driver& driver) {
    AwaitPastAds(driver, "the end of the loading", [] { return Scene::Name() != "Loading"; });
    if (const char* ad = ShownAd()) driver.RunLine(fmt::format("tap {}", ad));
    if (GameRuntime::IsMultiplayer) GameManagerMultiPlayer::Instance()->Leave();
    if (GameManager* mission = GameManager::Instance()) mission->LoadHomeScreen();
}

void StartMatch(Driver& driver, const Arguments& arguments) {
    const SceneInfo scene = ChosenScene(arguments);
    LeaveToMenu(driver);
    AwaitPastAds(driver, "the menu", [] { return Scene::Name() == "Menu"; });

    App::SetSelectedScene(&scene);
    App::LoadingLevel();
    AwaitPastAds(driver, "the loading scene", [] { return Scene::Name() == "Loading"; });
    AwaitPastAds(driver, "the round", RoundHasBegun);
}

bool MissionHasBegun() {
    const GameManager* mission = GameManager::Instance();
    if (!mission) return false;

    // A mission that offers a weapon to try waits for the answer.
    const auto* offer = Scene::Find<UIWeaponTryPopup>();
    return mission->Playing() || (offer && offer->Showing());
}

/// The campaign's own level start, as the region map makes it, from the menu or from a match or mission.
void StartMission(Driver& driver, const Arguments& arguments) {
    RegionList& regions = App::User().Regions();
    const double region = arguments.Number(0, 0), level = arguments.Number(1, 1);
    if (region < 0 || region >= regions.Count() || region != std::floor(region))
        throw Failure(fmt::format("there is no region {}", region));
    RegionData& chosen = regions[static_cast<int>(region)];
    if (level < 1 || level > chosen.CurrentLevel() + 1 || level != std::floor(level))
        throw Failure(fmt::format("level {} of region {} is not open", level, region));

    LeaveToMenu(driver);
    AwaitPastAds(driver, "the menu", [] { return Scene::Name() == "Menu"; });

    App::LoadingMission(chosen, static_cast<int>(level) - 1);
    AwaitPastAds(driver, "the loading scene", [] { return Scene::Name() == "Loading"; });
    AwaitPastAds(driver, "the mission", MissionHasBegun);
}

Json Describe(const MultiPlayer& actor, int kills, int deaths) {
    return Json::Members{{"name", actor.Name},
                         {"team", EnumName(actor.Team)},
                         {"kills", kills},
                         {"deaths", deaths},
                         {"alive", actor.IsAlive && actor.Actor},
                         {"position", actor.Actor ? Codec<Vec3>::Write(actor.Actor->Position()) : Json()},
                         {"local", actor.IsRealPlayer}};
}

void Score(Driver& driver, const Arguments&) {
    if (!RoundHasBegun()) throw Failure("there is no round");

    const GameManagerMultiPlayer& manager = *GameManagerMultiPlayer::Instance();
    const AIManager& bots = *AIManager::Instance();
    const Player& player = QMNetwork::LocalPlayer();
    std::vector actors{
        Describe(*manager.LocalActor, PlayerExtensions::GetKills(player), PlayerExtensions::GetDeaths(player))};
    for (const BotsStats& stats : bots.BotsStatistics) {
        // The record of one killed by a blast still says that it lives.
        MultiPlayer bot = *manager.FindActor(stats.Name);
        bot.IsAlive = bot.Actor && std::ranges::count(bots.AllBots, bot.Actor->Find<AIAgent>(), &Ref<AIAgent>::Get) > 0;
        actors.push_back(Describe(bot, stats.Kills, stats.Deaths));
    }

    const auto points = [](Team team) { return RoomExtensions::GetRoomScore(*QMNetwork::CurrentRoom(), team); };
    driver.Answer(Json::Members{{"seconds_left", MatchTimeManager::Instance()->RoundTimeRemain()},
                                {"teams", std::vector<Json>{points(Team::Team1), points(Team::Team2)}},
                                {"actors", actors}});
}

void SwitchAutopilot(Driver& driver, const Arguments& arguments) {
    Autopilot& autopilot = Global<Autopilot>();
    const bool on = arguments.Choice(0, {"off", "on"}) == 1;
    driver.OnStep.Unsubscribe(&autopilot);
    autopilot.LetGo();
    if (on) driver.OnStep.Subscribe(&autopilot, &Autopilot::Play);
}

}  // namespace

DRIVE_COMMAND(StartMatch, "match [PLAYERS [S [MAP]]]");
DRIVE_COMMAND(Score, "score");
DRIVE_COMMAND(SwitchAutopilot, "autopilot on|off");
DRIVE_COMMAND(StartMission, "mission [REGION [LEVEL]]");

}  // namespace Drive
