/*
 * Turns a finished team round into a rank, statistics and a reward, and shows them in three steps.
 * Show works out, records and pays everything before the first step appears, so leaving early
 * costs the player nothing, and a further call of Show would pay again. The steps then draw from
 * the stored fields: the continue button raises `_step`, and ShowStep switches the groups. The
 * last step runs a countdown; its end or one more press leads to LoadHome. The video stops that
 * countdown, pays the same totals a second time and starts it again.
 */
#include "screens/results/UITDMFinish.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Label.h"
#include "engine/core/Format.h"
#include "framework/app/App.h"
#include "framework/audio/SoundManager.h"
#include "match/hud/minimap/MiniMap.h"
#include "match/hud/minimap/MiniMapUtils.h"
#include "match/kills/KillNotifierData.h"
#include "match/modes/AIManager.h"
#include "match/modes/GameManagerMultiPlayer.h"
#include "match/modes/MultiPlayerGameData.h"
#include "match/room/QMNetwork.h"
#include "match/room/Room.h"
#include "progression/items/WeaponData.h"
#include "progression/profile/ProfileData.h"
#include "screens/hud/UIReference.h"
#include "screens/results/IntrospectiveSort.h"
#include "services/ads/AdsController.h"

using namespace Engine;
using QMFramework::App;
using QMFramework::SoundManager;

REGISTER_TYPE(UITDMFinish);

void UITDMFinish::Describe(Type<UITDMFinish>& type) {
    type.Base<UIWindow>()
        .Field("continueButton", &UITDMFinish::_continueButton)
        .Field("backdrop", &UITDMFinish::_backdrop)
        .Field("step1Group", &UITDMFinish::_step1Group)
        .Field("wonBanner", &UITDMFinish::_wonBanner)
        .Field("lostBanner", &UITDMFinish::_lostBanner)
        .Field("txtTeam1Score", &UITDMFinish::_txtTeam1Score)
        .Field("txtTeam2Score", &UITDMFinish::_txtTeam2Score)
        .Field("effect1Time", &UITDMFinish::_effect1Time)
        .Field("scoreDisplayAnim", &UITDMFinish::_scoreDisplayAnim)
        .Field("effect2Time", &UITDMFinish::_effect2Time)
        .Field("step2Group", &UITDMFinish::_step2Group)
        .Field("txtStep2Team1Score", &UITDMFinish::_txtStep2Team1Score)
        .Field("txtStep2Team2Score", &UITDMFinish::_txtStep2Team2Score)
        .Field("step3Group", &UITDMFinish::_step3Group)
        .Field("streakItemTemplate", &UITDMFinish::_streakItemTemplate)
        .Field("streakItemContent", &UITDMFinish::_streakItemContent)
        .Field("txtPlacePrizeName", &UITDMFinish::_txtPlacePrizeName)
        .Field("txtPlacePrizeAmount", &UITDMFinish::_txtPlacePrizeAmount)
        .Field("streakRewardTemplate", &UITDMFinish::_streakRewardTemplate)
        .Field("streakRewardContent", &UITDMFinish::_streakRewardContent)
        .Field("txtTotalCurrencyReward", &UITDMFinish::_txtTotalCurrencyReward)
        .Field("txtTotalKeyReward", &UITDMFinish::_txtTotalKeyReward)
        .Field("DoubleRewardsGroup", &UITDMFinish::_doubleRewardsGroup)
        .Field("timeToMenuDelay", &UITDMFinish::_timeToMenuDelay)
        .Field("txtContinue", &UITDMFinish::_txtContinue)
        .Field("strContinue", &UITDMFinish::_strContinue)
        .Field("wonSound", &UITDMFinish::_wonSound)
        .Field("lostSound", &UITDMFinish::_lostSound)
        .Field("rewardSound", &UITDMFinish::_rewardSound)
        .Readout("step", &UITDMFinish::_step)
        .Readout("win", &UITDMFinish::_win)
        .Readout("myRank", &UITDMFinish::_myRank)
        .Readout("totalSoftcurrencyReward", &UITDMFinish::_totalSoftcurrencyReward)
        .Readout("totalKeyReward", &UITDMFinish::_totalKeyReward)
        .Method<void (UITDMFinish::*)()>("Show", &UITDMFinish::Show)
        .Method("OnContinueButtonClick", &UITDMFinish::OnContinueButtonClick)
        .Method("OnDoubleRewardClick", &UITDMFinish::OnDoubleRewardClick);
}

// A negative result puts `x` first. The helper is called only on unequal values, so it needs no
// case for a tie. With 10 kills each and 5 deaths against 3, the one with 5 deaths comes first.
int UITDMFinish::Compare(const SortStat& x, const SortStat& y) {
    const auto more = [](int a, int b) { return a > b ? -1 : 1; };
    if (x.Kills != y.Kills) return more(x.Kills, y.Kills);
    if (x.Deaths != y.Deaths) return more(x.Deaths, y.Deaths);
    if (x.Assists != y.Assists) return more(x.Assists, y.Assists);
    return 0;
}

// Another algorithm, std::sort for one, could leave tied members in a different order, and with it
// change the player's rank and pay.
void UITDMFinish::SortPlaces(std::vector<SortStat>& places) {
    IntrospectiveSort(std::span(places), &UITDMFinish::Compare);
}

// The rank counts from 0, so 3 gives "4TH PLACE".
std::string UITDMFinish::GetRankText(int rank) {
    constexpr const char* Podium[] = {"1ST PLACE", "2ND PLACE", "3RD PLACE"};
    if (rank >= 0 && rank < 3) return Podium[rank];
    return Format("{0}TH PLACE", rank + 1);
}

void UITDMFinish::Show() {
    // The round's map, which the player may have left open whole, gives way to the results.
    if (MiniMap* map = MiniMapUtils::GetMiniMap(0)) map->Hide();
    // Comes before the window opens, since the first step already shows the outcome and the scores
    // collected here.
    CollectData();
    _step = 0;
    UIWindow::Show();
    ShowStep();
}

// The order matters: the outcome, the rank and the counts have to be in their fields before
// RecordStatistics and CalcRewards, which read them from there.
void UITDMFinish::CollectData() {
    const auto match = GameManagerMultiPlayer::Instance();
    _win = match && match->IsLocalPlayerWin();
    CalculateMyRank();

    const Player& me = QMNetwork::LocalPlayer();
    const auto count = [&me](const char* key) { return PlayerExtensions::GetPropertyValue(me, key, 0); };
    _kills = count(PropertiesKeys::KillsKey);
    _deaths = count(PropertiesKeys::DeathsKey);
    _headshot = count(PropertiesKeys::HeadshotKey);
    _tripleKill = count(PropertiesKeys::TripleKillKey);
    _doubleKill = count(PropertiesKeys::DoubleKillKey);
    _fourKill = count(PropertiesKeys::FourKillKey);
    _fiveKill = count(PropertiesKeys::FiveKillKey);
    _sixKill = count(PropertiesKeys::SixKillKey);

    const Room* room = QMNetwork::CurrentRoom();
    // Without a room both teams show 0.
    _team1kills = room ? RoomExtensions::GetRoomScore(*room, Team::Team1) : 0;
    _team2kills = room ? RoomExtensions::GetRoomScore(*room, Team::Team2) : 0;

    RecordStatistics();
    CalcRewards();
}

// Ranks the player within the player's own team only, bots included. The other team's members
// never enter the list, so a strong opponent doesn't lower the place.
void UITDMFinish::CalculateMyRank() {
    const Team team = PlayerExtensions::GetPlayerTeam(&QMNetwork::LocalPlayer());
    std::vector<SortStat> places;
    for (Player* player : QMNetwork::PlayerList()) {
        if (PlayerExtensions::GetPlayerTeam(player) == team)
            places.push_back({player, PlayerExtensions::GetKills(*player), PlayerExtensions::GetDeaths(*player)});
    }
    if (const auto bots = AIManager::Instance()) {
        // A bot has no Player, so its entry holds null and can't be taken for the local player in
        // the search below.
        for (const BotsStats& bot : bots->BotsStatistics)
            if (bot.Team == team) places.push_back({nullptr, bot.Kills, bot.Deaths});
    }

    SortPlaces(places);
    const auto mine = std::ranges::find_if(
        places, [](const SortStat& place) { return place.Player.Get() == &QMNetwork::LocalPlayer(); });
    // The index is the rank: with two members ahead it is 2, the third place. -1 means that the
    // player wasn't in the list.
    _myRank = mine == places.end() ? -1 : static_cast<int>(mine - places.begin());
}

// Describes this one match, with one play and one win or none. CollectData has to fill the counts
// first.
void UITDMFinish::RecordStatistics() const {
    SceneStatisticData scene;
    if (const Room* room = QMNetwork::CurrentRoom()) scene.SceneName = room->SceneName();
    scene.PlayedTimes = 1;
    scene.WinTimes = _win ? 1 : 0;
    scene.Kills = _kills;
    scene.Deaths = _deaths;
    scene.Headshots = _headshot;
    scene.DoubleKills = _doubleKill;
    scene.TripleKills = _tripleKill;
    scene.FourKills = _fourKill;
    scene.FiveKills = _fiveKill;
    scene.SixKills = _sixKill;
    // Credits the weapon selected at the moment the results open; with none selected no usage is
    // recorded.
    if (const WeaponData* weapon = App::User().SelectedWeapon()) scene.WeaponUsage[weapon->UniqueId()] = 1;
    App::User().Statistics().PlayedScene(scene);
}

// The order here is the order of both the badges and the reward lines on the last step. The list
// is built from the fields on each call, so it is right only after CollectData has read the
// counts.
std::vector<UITDMFinish::Feat> UITDMFinish::Feats() const {
    return {{KillStreakType::Kill, _kills},
            {KillStreakType::Headshot, _headshot},
            {KillStreakType::DoubleKill, _doubleKill},
            {KillStreakType::TripleKill, _tripleKill},
            {KillStreakType::FourKill, _fourKill},
            {KillStreakType::FiveKill, _fiveKill},
            {KillStreakType::SixKill, _sixKill}};
}

// Adds the place's reward and the streak lines into one total and pays it. A place worth 100 with
// lines of 60 and 40 gives 200 coins; the keys depend on the outcome and the place alone.
void UITDMFinish::CalcRewards() {
    const auto data = MultiPlayerGameData::Instance();
    const BattleRewards rewards = data ? data->BattleRewards : BattleRewards{};
    // A rank of -1, for a player missing from the team, pays like the last place.
    const int place = _myRank < 0 ? std::numeric_limits<int>::max() : _myRank;
    _placeReward = rewards.GetSoftcurrencyReward(_win, place);

    // Emptied first, or the lines of an earlier opening would be paid and listed again.
    _detailRewards.clear();
    for (const auto& [type, count] : Feats()) CalcStreakReward(type, count);

    _totalSoftcurrencyReward = _placeReward;
    for (const FinishUIRewardItem& line : _detailRewards) _totalSoftcurrencyReward += line.SubTotal;
    _totalKeyReward = rewards.GetKeyReward(_win, place);
    // Paid here, not at the last step. The totals stay in their fields, as the labels and the
    // video's second payment use them later.
    App::User().GainReward(_totalSoftcurrencyReward, _totalKeyReward);
}

// Adds a line only for a feat that was reached and has a prize; CalcRewards sums the lines
// afterwards.
void UITDMFinish::CalcStreakReward(KillStreakType type, int count) {
    const auto data = MultiPlayerGameData::Instance();
    const StreakReward* streak = data ? data->BattleRewards.GetStreakReward(type) : nullptr;
    // The prize is a list, of which only the first item counts; with none there is nothing to pay.
    if (count <= 0 || !streak || streak->Prize.Prizes.empty()) return;

    const auto notifier = KillNotifierData::Instance();
    const int prize = streak->Prize.Prizes.front().Amount;
    // Without a notifier the line has an empty name but is still paid. 4 feats at 25 coins make a
    // subtotal of 100.
    _detailRewards.push_back({.Name = notifier ? notifier->GetKillStreakName(type) : std::string(),
                              .Quantity = count,
                              .Prize = prize,
                              .SubTotal = count * prize});
}

// The step has no upper limit: each value past 2 falls into the default case of ShowStep, which
// goes home.
void UITDMFinish::OnContinueButtonClick() {
    ++_step;
    ShowStep();
}

void UITDMFinish::ShowStep() {
    const auto showOnly = [this](const Ref<Object>& group) {
        for (const Ref<Object>& each : {_step1Group, _step2Group, _step3Group}) each->SetActive(each == group);
    };
    const auto showScores = [this](Label& team1, Label& team2) {
        team1.SetText(FormatNumber(_team1kills));
        team2.SetText(FormatNumber(_team2kills));
    };
    const auto reference = UIReference::Instance();

    switch (_step) {
        case 0:
            showScores(*_txtTeam1Score, *_txtTeam2Score);
            showOnly(_step1Group);
            _backdrop->SetActive(false);
            // The continue button is brought up at the end of this sequence, so the outcome and
            // the scores get their time on screen.
            Start(Step1Effect());
            return;
        case 1:
            _backdrop->SetActive(true);
            showOnly(_step2Group);
            showScores(*_txtStep2Team1Score, *_txtStep2Team2Score);
            // The scoreboard belongs to UIReference and not to the step's group, so switching
            // groups doesn't close it. The next step has to do that itself.
            if (reference) reference->ShowScoreboard(true, true);
            return;
        case 2:
            if (reference) reference->ShowScoreboard(false);
            _backdrop->SetActive(true);
            showOnly(_step3Group);
            SetupStep3UI();
            StartCountdown();
            return;
        // The countdown is stopped first, so that it doesn't go on ticking while the home screen
        // loads.
        default: _countdown.Stop(); LoadHome();
    }
}

// With the default times the score animation starts after 1.5 seconds and the button appears after
// 4.5.
Sequence UITDMFinish::Step1Effect() {
    _wonBanner->SetActive(_win);
    _lostBanner->SetActive(!_win);
    SoundManager::PlayClip(_win ? _wonSound : _lostSound);
    co_await Seconds(_effect1Time);
    if (_scoreDisplayAnim) _scoreDisplayAnim->PlayDefault();
    co_await Seconds(_effect2Time);
    _continueButton->SetActive(true);
}

// Adds new copies on each call and removes none, so it may run only once per opening. ShowStep
// keeps to that, because `_step` only rises.
void UITDMFinish::SetupStep3UI() {
    for (const auto& [type, count] : Feats())
        if (count > 0) CreateStreakItem(type, count, true);
    constexpr KillStreakType Podium[] = {KillStreakType::FirstPlace, KillStreakType::SecondPlace,
                                         KillStreakType::ThirdPlace};
    // Ranks 0 to 2 also earn a badge for the place. The count of 0 is not shown; a lower place or
    // a rank of -1 gets no such badge.
    if (_myRank >= 0 && _myRank < 3) CreateStreakItem(Podium[_myRank], 0, false);

    _txtPlacePrizeName->SetText(GetRankText(_myRank));
    _txtPlacePrizeAmount->SetText(FormatNumber(_placeReward));
    for (const FinishUIRewardItem& line : _detailRewards) {
        Object& made = Instantiate(*_streakRewardTemplate, _streakRewardContent);
        auto* item = made.Find<UIFinishRewardItem>();
        if (!item) {
            // A template without the component would leave a blank line, so the copy is removed
            // and the rest go on.
            Destroy(made);
            continue;
        }
        item->Set(line.Quantity, line.Name, line.SubTotal);
        // Activated only after it is filled, so the line doesn't appear with the template's texts.
        made.SetActive(true);
    }

    _txtTotalCurrencyReward->SetText(FormatNumber(_totalSoftcurrencyReward));
    _txtTotalKeyReward->SetText(FormatNumber(_totalKeyReward));
    // The offer is decided at this moment; a video that becomes available later doesn't bring it
    // up.
    if (App::Ads().CanShowIncentivizedVideo()) _doubleRewardsGroup->SetActive(true);
    SoundManager::PlayClip(_rewardSound);
}

void UITDMFinish::CreateStreakItem(KillStreakType type, int count, bool showCount) {
    Object& made = Instantiate(*_streakItemTemplate, _streakItemContent);
    auto* badge = made.Find<UIFinishKillStreak>();
    // Set decides whether the badge is visible, so a copy that has one needs no activation here.
    if (!badge) return Destroy(made);
    badge->Set(type, count, showCount);
}

void UITDMFinish::StartCountdown() {
    // Stopping the old countdown keeps two from running at once and writing different numbers into
    // the same label.
    _countdown.Stop();
    _countdown = Start(CountdownToHome(_timeToMenuDelay));
}

Sequence UITDMFinish::CountdownToHome(int seconds) {
    // Zero is shown for a second as well: 15 gives the sixteen numbers from 15 to 0, and home
    // comes after 16 seconds.
    for (int left = seconds; left >= 0; --left) {
        _txtContinue->SetText(Format(_strContinue.Text(), left));
        co_await Seconds(1);
    }
    LoadHome();
}

void UITDMFinish::LoadHome() {
    // The countdown and a press can both arrive here; the flag lets just the first of them load
    // the menu.
    if (std::exchange(_leaving, true)) return;
    App::GoToMenu(QMFramework::UIScreenType::Home);
}

void UITDMFinish::OnDoubleRewardClick() {
    // The group is hidden once the reward is doubled, so this test also keeps a second doubling
    // out. The video is checked again because it may have run out since the step was set up.
    if (!_doubleRewardsGroup->IsActiveInScene() || !App::Ads().CanShowIncentivizedVideo()) return;

    // Otherwise the countdown could load the home screen while the video plays.
    _countdown.Stop();
    // The answer may come when this window is gone, and the reward is still owed then.
    const int coins = _totalSoftcurrencyReward, keys = _totalKeyReward;
    App::Ads().ShowIncentivizedVideo(VideoLocation::LevelEnd,
                                     [self = Ref<UITDMFinish>(this), coins, keys](bool rewarded) {
                                         // While the window is there it pays and updates the
                                         // labels itself. Only without it does the callback pay
                                         // from the captured amounts, so the two never both pay.
                                         if (self) return self->OnDoubleRewardCallback(rewarded);
                                         if (rewarded) App::User().GainReward(coins, keys);
                                     });
}

// Pays the totals one more time on top of what CalcRewards granted. With 200 coins and 3 keys the
// labels then show 400 and 6, while the fields keep the single amounts.
void UITDMFinish::OnDoubleRewardCallback(bool rewarded) {
    if (rewarded) {
        _doubleRewardsGroup->SetActive(false);
        App::User().GainReward(_totalSoftcurrencyReward, _totalKeyReward);
        _txtTotalCurrencyReward->SetText(FormatNumber(2 * _totalSoftcurrencyReward));
        _txtTotalKeyReward->SetText(FormatNumber(2 * _totalKeyReward));
        SoundManager::PlayClip(_rewardSound);
    }
    // Runs in both cases and from the full time, since the click stopped the countdown. An
    // unrewarded video leaves the offer up for another try.
    StartCountdown();
}
