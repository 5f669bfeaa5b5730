// The mission's pauses, its one continue, its end with the reward and the end screen, and the ways out of it.

#include "engine/audio/AudioClip.h"
#include "framework/app/App.h"
#include "match/mission/GameManager.h"
#include "player/controller/FPController.h"
#include "progression/profile/ProfileData.h"
#include "progression/talents/TalenetManager.h"
#include "screens/hud/UIPause.h"
#include "screens/menu/UITopBar.h"
#include "screens/results/UIContinueScreen.h"
#include "screens/results/UIEndScreen.h"
#include "services/ads/AdsController.h"

using namespace Engine;
using namespace QMFramework;

namespace {

constexpr float LeastEndgameDelay = 2;  ///< Seconds.
// Seconds waited in place of the clip's length when the result clip has no audio.
constexpr float NoClipWait = 1;

}  // namespace

// Leaves the time scale alone, unlike Pause. Once the state is PAUSED, Playing() is false, so
// sending the app to the background does not open the pause window over the offer.
void GameManager::ShowGameContinue() {
    SetGameState(GameState::PAUSED);
    _continueShown = true;
    _continue->Show([this](UIWindow&) { OnContinueClosed(); });
}

// Declining the offer and closing the video without its reward lead to the same GAMEOVER ending;
// only a rewarded video puts the mission back to PLAYING.
void GameManager::OnContinueClosed() {
    if (!_continue->Continue) return GameOver();

    App::Ads().ShowIncentivizedVideo(VideoLocation::Relive, [self = Ref(this)](bool rewarded) {
        // The answer comes later, when the manager may be gone, so the callback holds a Ref and
        // tests it first.
        if (!self) return;
        if (!rewarded) return self->GameOver();

        self->_player->Relive();
        self->SetGameState(GameState::PLAYING);
    });
}

void GameManager::PauseGame() {
    App::Ads().TryShowInterstitial(IntersitialLocation::GamePause);
    Pause();
}

void GameManager::Pause() {
    // A mission that is already paused, waiting on the continue offer or completed is left as it
    // is. This also makes it harmless if OnAppPause has paused the mission before PauseGame gets
    // here.
    if (!Playing()) return;

    if (_pauseUI) _pauseUI->Show([this] { ResumeGame(); }, [this] { OnPauseHome(); });
    Time::SetScale(0);
    _pausedByPlayer = true;
    SetGameState(GameState::PAUSED);
}

void GameManager::OnAppPause(bool paused) {
    if (paused && Playing()) Pause();
}

void GameManager::ResumeGame() {
    Time::SetScale(1);
    _pausedByPlayer = false;
    SetGameState(GameState::PLAYING);
}

// For callers other than the pause window's own button: ResumeGame does not hide the window, so
// that is done here first.
void GameManager::Resume() {
    if (_pauseUI && _pauseUI->Owner().IsActive()) _pauseUI->Owner().SetActive(false);
    ResumeGame();
}

void GameManager::OnPauseHome() {
    App::Ads().TryShowInterstitial(IntersitialLocation::GamePause);
    LoadHomeScreen();
}

// The first ending wins. If the last enemy falls and the clock runs out during the slow-down, the
// later call is dropped and the reward is not paid twice.
void GameManager::StartEnding(::GameSubState ending) {
    if (_inGameCompletedSequence || _paid) return;

    Start(GameCompleteSequence(ending));
}

Sequence GameManager::GameCompleteSequence(::GameSubState ending) {
    _inGameCompletedSequence = true;
    _gameSubState = ending;
    // Paid before the first wait, so the reward is fixed at the moment of the ending and does not
    // depend on the player staying through the slow-down and the clip.
    PayReward();

    co_await SlowDown();
    co_await NextFrame();

    SetGameState(GameState::COMPLETED);
    // Set again because the public SetGameSubState could have changed it during the slow-down.
    _gameSubState = ending;
    const AudioClipInfo& clip = ending == GameSubState::GAMECOMPLETED ? _successClip : _failedClip;
    PlayClip(clip);
    co_await Seconds(clip.Clip() ? clip.Clip()->Length() : NoClipWait);

    if (_endScreen) _endScreen->Show([this] { OnNext(); }, [this] { Replay(); }, [this] { LoadShopScreen(); });
    co_await NextFrame();
    _inGameCompletedSequence = false;
}

void GameManager::PayReward() {
    const int reward = Reward();
    int paid = reward;
    const TalentData* talent = App::Talents().GetTalent(TalentType::MoreCoin);
    if (talent && talent->Owned()) {
        // The talent's result is cut to whole coins, and only the difference is kept as the
        // talent's share. If Apply gave 2365.9 for a reward of 2150, 2365 would be paid and
        // _talentReward would be 215.
        paid = static_cast<int>(std::trunc(talent->Apply(TalentType::MoreCoin, static_cast<float>(reward))));
    }
    _talentReward = paid - reward;
    _paid = true;
    // The menu's counters show the old balance until the end screen has counted the reward up.
    UITopBar::SetLocked(true);

    ProfileData& profile = App::User();
    profile.GainReward(paid);
    profile.SetHeadshotCount(profile.HeadshotCount() + headshotEnmiesCount);
    profile.SetEnemyKilled(profile.EnemyKilled() + deathEnemiesCount);
    profile.SetTryingWeapon(nullptr);
}

Sequence GameManager::SlowDown() {
    const float delay = std::max(_endgameDelay, LeastEndgameDelay);
    if (_endgameTimeScaleCurve.IsEmpty()) {
        co_await Seconds(delay);
        co_return;
    }

    // Counted in unscaled time, so that a curve that reaches 0 cannot stop its own clock.
    const float scale = Time::Scale();
    // The curve is read from 0 to 1 over the whole delay. With _endgameDelay at 1 the delay is 2
    // seconds, so half a second in, the curve is read at 0.25. Its value multiplies the scale
    // found at the start, and a negative result is raised to 0.
    for (float t = 0; t <= delay; t += Time::UnscaledDelta()) {
        Time::SetScale(std::max(scale * _endgameTimeScaleCurve.Evaluate(t / delay), 0.0f));
        co_await NextFrame();
    }
    Time::SetScale(scale);
}

void GameManager::Replay() {
    StartLevel();
}

void GameManager::OnNext() {
    StartLevel();
}

void GameManager::StartLevel() {
    // The exchange returns the old flag, so only the first way out goes on. The flag is shared
    // with the home and shop exits, so a double tap or two different buttons cannot load twice.
    if (std::exchange(_leaving, true)) return;

    OfferEndInterstitial();
    Time::SetScale(1);
    App::LoadingLevel();
}

void GameManager::OfferEndInterstitial() {
    // COMPLETED is set only after the slow-down, so a level restarted before then shows no end ad.
    if (_gameState == GameState::COMPLETED) App::Ads().TryShowInterstitial(IntersitialLocation::GameEnd);
}

void GameManager::LoadHomeScreen() {
    if (std::exchange(_leaving, true)) return;

    // Leaving from the pause window finds the scale at 0, so it goes back to 1 before the menu
    // loads.
    Time::SetScale(1);
    App::GoToMenu(UIScreenType::Map);
}

void GameManager::LoadShopScreen() {
    if (std::exchange(_leaving, true)) return;

    OfferEndInterstitial();
    Time::SetScale(1);
    App::GoToMenu(UIScreenType::Shop);
}
