/*
 * Shows the result of a finished mission, pays the reward once more for a watched video, and
 * leaves by the way the player picks. Show keeps the caller's actions, writes the texts and plays
 * one tween chain, which brings up the buttons at its end. Continue, retry and back then go
 * through Leave, which parks the chosen action in `_actionClosed` and starts EndAction. That
 * coroutine raises `_actionIndex` and lets TakeStep run one follow-up; the next pass is started
 * either after a short delay or by the closing of a popup. Upgrade skips the follow-ups.
 */
#include "screens/results/UIEndScreen.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIGroup.h"
#include "engine/canvas/UIImage.h"
#include "engine/core/Format.h"
#include "engine/tween/Tweens.h"
#include "framework/app/App.h"
#include "framework/core/utilities/BigNumberFormatter.h"
#include "framework/ui/AppRater.h"
#include "framework/ui/UIParts.h"
#include "framework/ui/UIRatePopup.h"
#include "match/mission/GameManager.h"
#include "progression/daily/DailyBonus.h"
#include "progression/offers/Offers.h"
#include "progression/profile/ProfileData.h"
#include "progression/talents/TalenetManager.h"
#include "screens/hud/UIHUD.h"
#include "screens/menu/UITopBar.h"
#include "screens/meta/UIUnlockedPopup.h"
#include "screens/meta/UIVideoBonusPopup.h"
#include "services/ads/AdsController.h"

using namespace Engine;
using namespace QMFramework;
using IntFormattingExtension::FormattedString;
using UIParts::SetText;

REGISTER_TYPE(UIEndScreen);

namespace {

constexpr float RevealTime = 0.5f;                   ///< Seconds for each part.
constexpr float QuickStep = 0.1f, PopupStep = 0.5f;  ///< Seconds before the next follow-up.
// The level must be above this: 4 is not asked, 5 is the first that can be.
constexpr int LeastLevelToRate = 4;

}  // namespace

void UIEndScreen::Describe(Type<UIEndScreen>& type) {
    type.Base<QMFramework::UIWindow>()
        .Field("panel", &UIEndScreen::_panel)
        .Field("tweens", &UIEndScreen::_tweens)
        .Field("buttons", &UIEndScreen::_buttons)
        .Field("btnDouble", &UIEndScreen::_btnDouble)
        .Field("succeedObjs", &UIEndScreen::_succeedObjs)
        .Field("failedObjs", &UIEndScreen::_failedObjs)
        .Field("killedCountText", &UIEndScreen::_killedCountText)
        .Field("killedRewardText", &UIEndScreen::_killedRewardText)
        .Field("headshotCountText", &UIEndScreen::_headshotCountText)
        .Field("headshotRewardText", &UIEndScreen::_headshotRewardText)
        .Field("numberString", &UIEndScreen::_numberString)
        .Field("timeLeftText", &UIEndScreen::_timeLeftText)
        .Field("timeLeftReward", &UIEndScreen::_timeLeftReward)
        .Field("pickedCoinText", &UIEndScreen::_pickedCoinText)
        .Field("pickedCoinReward", &UIEndScreen::_pickedCoinReward)
        .Field("pickedString", &UIEndScreen::_pickedString)
        .Field("talentGroup", &UIEndScreen::_talentGroup)
        .Field("talentIcon", &UIEndScreen::_talentIcon)
        .Field("talentVal", &UIEndScreen::_talentVal)
        .Field("talentRewardVal", &UIEndScreen::_talentRewardVal)
        .Field("talentRewardFormat", &UIEndScreen::_talentRewardFormat)
        .Field("totalReward", &UIEndScreen::_totalReward)
        .Field("videoBonusPopup", &UIEndScreen::_videoBonusPopup)
        .Field("unlockedPopup", &UIEndScreen::_unlockedPopup)
        .Field("ratePopup", &UIEndScreen::_ratePopup)
        .Readout("doubleRewarded", &UIEndScreen::_doubleRewarded)
        .Readout("actionIndex", &UIEndScreen::_actionIndex)
        .Method("OnContinue", &UIEndScreen::OnContinue)
        .Method("OnRetry", &UIEndScreen::OnRetry)
        .Method("OnBack", &UIEndScreen::OnBack)
        .Method("OnUpgrade", &UIEndScreen::OnUpgrade)
        .Method("OnDoubleClicked", &UIEndScreen::OnDoubleClicked);
}

// An empty action is allowed, since each one is tested before it is called.
void UIEndScreen::Show(Action continueAction, Action retry, Action upgrade) {
    UIWindow::Show();
    Owner().SetActive(true);
    if (_panel) _panel->SetActive(true);
    _onContinue = std::move(continueAction);
    _onRetry = std::move(retry);
    _onUpgrade = std::move(upgrade);
    // EndAction raises the index before TakeStep reads it, so -1 makes the first step 0.
    _actionIndex = -1;
    // The buttons stay hidden until the reveal has played out, which keeps the player from leaving
    // halfway through it.
    if (_buttons) _buttons->SetActive(false);
    // The texts come first: FillTexts sets `_talentEnabled`, which decides how Reveal builds its
    // chain.
    FillTexts();
    Reveal();
}

// Needs a GameManager instance, as the reference is taken without a test. Any substate other than
// GAMECOMPLETED counts as a failure.
void UIEndScreen::FillTexts() {
    const GameManager& mission = *GameManager::Instance();
    const bool won = mission.GetGameSubState() == GameSubState::GAMECOMPLETED;
    for (Object* shown : _succeedObjs) {
        if (shown) shown->SetActive(won);
    }
    for (Object* shown : _failedObjs) {
        if (shown) shown->SetActive(!won);
    }

    SetText(_killedCountText, Format(_numberString.Text(), mission.Killed()));
    SetText(_killedRewardText, FormattedString(mission.KillReward()));
    SetText(_headshotCountText, Format(_numberString.Text(), mission.Headshot()));
    SetText(_headshotRewardText, FormattedString(mission.HeadshotReward()));
    SetText(_timeLeftText, UIHUD::Clock(mission.TimeLeft()));
    SetText(_timeLeftReward, FormattedString(mission.TimeLeftReward()));
    SetText(_pickedCoinText, Format(_pickedString, mission.PickedCoinCount()));
    SetText(_pickedCoinReward, FormattedString(mission.PickedCoinReward()));

    const TalentData* talent = App::Talents().GetTalent(TalentType::MoreCoin);
    // Without an owned talent its icon and texts are left as they were, and ThenTalentBonus hides
    // the whole group.
    _talentEnabled = talent && talent->Owned();
    if (_talentEnabled) {
        if (_talentIcon) _talentIcon->SetSprite(talent->Icon());
        SetText(_talentVal, talent->GetCurrentLevelVal());
        SetText(_talentRewardVal, Format(_talentRewardFormat, FormattedString(mission.TalentReward())));
    }
    // The total starts without the talent's bonus, which is added when the bonus lands on it. With
    // a reward of 100 and a bonus of 20 it reads 100 here and 120 after the flight.
    SetText(_totalReward, FormattedString(mission.Reward()));
}

// Fades the parts in one after another, in the order of `_tweens`; three parts take 1.5 seconds.
// An empty list goes straight on to the talent's bonus and the buttons.
void UIEndScreen::Reveal() {
    Tween reveal = Tween::Chain(*this);
    for (UIGroup* part : _tweens) {
        if (!part) continue;

        // Cleared now rather than inside the chain, or the later parts would be visible while they
        // wait for their turn.
        part->SetAlpha(0);
        reveal = std::move(reveal).Then(Tweens::Fade(*part, 1, RevealTime).Easing(Ease::InOutBounce));
    }

    // The closing call is added after the talent's part, so the buttons and the top bar are
    // released only once the last number has settled.
    ThenTalentBonus(std::move(reveal))
        .Call(this,
              [this] {
                  if (_buttons) _buttons->SetActive(true);
                  UITopBar::SetLocked(false);
              })
        .Play();
}

// Takes the chain over and hands it back, longer or unchanged. Nothing plays until the caller
// calls Play.
Tween UIEndScreen::ThenTalentBonus(Tween reveal) {
    if (!_talentEnabled || !_talentGroup || !_talentRewardVal || !_totalReward) {
        if (_talentGroup) _talentGroup->Owner().SetActive(false);
        return reveal;
    }
    Object& bonus = _talentRewardVal->Owner();
    // Read once, while the chain is being built: the bonus flies to where the total stands now,
    // even if the total moves during the reveal.
    const Vec3 goal = _totalReward->Owner().Position();
    return std::move(reveal)
        .Call(this,
              [this] {
                  _talentGroup->Owner().SetActive(true);
                  _talentGroup->SetAlpha(0);
              })
        .Then(Tweens::Fade(*_talentGroup, 1, RevealTime))
        .Call(this, [&bonus] { bonus.SetActive(true); })
        .Then(Tweens::Move(bonus, goal, RevealTime).Easing(Ease::InOutSine))
        .Call(this, [this, &bonus] {
            bonus.SetActive(false);
            // Looked up again, because the chain runs for a while and the instance may be gone by
            // then. The total then keeps its earlier text.
            const GameManager* mission = GameManager::Instance();
            if (mission) SetText(_totalReward, FormattedString(mission->Reward() + mission->TalentReward()));
        });
}

void UIEndScreen::OnFrame() {
    if (!_btnDouble) return;

    // Nothing earned is nothing to double, and no video is asked for it.
    const GameManager* mission = GameManager::Instance();
    const bool hasReward = mission && mission->Reward() > 0;
    // Decided again and again rather than once in Show, since a video can become available or run
    // out while the card is open.
    _btnDouble->SetActive(!_doubleRewarded && hasReward && App::Ads().CanShowIncentivizedVideo());
}

void UIEndScreen::OnDoubleClicked() {
    // Hidden at once on the press. OnFrame goes on deciding, so a video that brought no reward
    // lets the button return as long as another can be shown.
    if (_btnDouble) _btnDouble->SetActive(false);
    // The answer comes later, perhaps after the screen is gone, so the callback holds a Ref and
    // tests it instead of using `this`.
    App::Ads().ShowIncentivizedVideo(VideoLocation::LevelEnd, [self = Ref(this)](bool rewarded) {
        if (self) self->OnVideoCompleted(rewarded);
    });
}

void UIEndScreen::OnVideoCompleted(bool rewarded) {
    // The flag makes the doubling happen once, even if two answers arrive.
    if (!rewarded || _doubleRewarded) return;

    _doubleRewarded = true;
    const GameManager* mission = GameManager::Instance();
    if (!mission) return;

    App::User().GainReward(mission->Reward());
    SetText(_totalReward, FormattedString(mission->Reward() * 2));
}

void UIEndScreen::OnBack() {
    // The GameManager is looked up when the action runs, not at the press, because popups may come
    // in between.
    Leave([] {
        if (GameManager* mission = GameManager::Instance()) mission->LoadHomeScreen();
    });
}

void UIEndScreen::OnUpgrade() {
    // Shares `_leaving` with Leave: whichever way is pressed first wins, and the later presses do
    // nothing.
    if (std::exchange(_leaving, true)) return;
    if (_onUpgrade) _onUpgrade();
}

void UIEndScreen::Leave(Action action) {
    // A second press while leaving would start a second chain.
    if (std::exchange(_leaving, true)) return;

    // Kept in a field because the action has to outlive this call and the popups that come before
    // it.
    _actionClosed = std::move(action);
    Start(EndAction(QuickStep));
}

// Runs one step per call. When TakeStep returns no delay the coroutine just ends, and the popup's
// close callback starts the next one.
Sequence UIEndScreen::EndAction(float delay) {
    ++_actionIndex;
    co_await Seconds(delay);
    std::optional<float> next;
    try {
        next = TakeStep();
    } catch (const std::exception& error) {
        // A follow-up that throws must not hold the player here: the remaining popups are skipped
        // and the chosen way is taken at once.
        Log::Error("EndAction Exception:{}", error.what());
        if (_actionClosed) _actionClosed();
        co_return;
    }
    if (next) Start(EndAction(*next));
}

// Announces at most one thing per pass, the daily bonus before the talents. If both are due, the
// talents keep their unset flag and wait for a later result.
bool UIEndScreen::AnnounceUnlock() {
    // Tested before the flags are touched, so without a popup the announcement stays due.
    if (!_unlockedPopup) return false;

    const auto announce = [this](const char* key, UIScreenType screen) {
        // The caller has already set the notified flag; saving before the popup opens keeps the
        // announcement from being repeated if the game is closed while it shows.
        App::SaveGame();
        _unlockedPopup->Show(key, [this, screen](UIPopupWindow&) {
            // Accepting goes to the new screen and drops the way chosen on the card. Cancelling
            // resumes the chain with the next step.
            if (!UIUnlockedPopup::Cancelled) return App::GoToMenu(screen);
            Start(EndAction(PopupStep));
        });
        return true;
    };
    DailyBonus& daily = App::DailyBonus();
    if (daily.Enabled() && !daily.UnlockedNotified()) {
        daily.SetUnlockedNotified(true);
        return announce("prop_main_daily", UIScreenType::DailyBonus);
    }
    TalenetManager& talents = App::Talents();
    if (talents.Unlocked() && !talents.UnlockedNotified()) {
        talents.SetUnlockedNotified(true);
        return announce("prop_main_talents", UIScreenType::Skills);
    }
    return false;
}

// With no popup due, the chain waits 0.1 seconds before each of the steps 0 to 3, so the chosen
// action runs after about 0.4 seconds.
std::optional<float> UIEndScreen::TakeStep() {
    switch (_actionIndex) {
        case 0:
            // What follows the card comes after it, not over it.
            if (_panel) _panel->SetActive(false);
            if (AnnounceUnlock()) return std::nullopt;
            return QuickStep;
        case 1:
            if (std::optional<VideoGift> gift = App::Offers().VideoBonus().GetGift(); gift && _videoBonusPopup) {
                _videoBonusPopup->Show(*gift, [this](UIPopupWindow&) { Start(EndAction(PopupStep)); });
                return std::nullopt;
            }
            return QuickStep;
        case 2:
            if (!_ratePopup || !AppRater::CanAskForRating() || App::CurrentLevel() <= LeastLevelToRate)
                return QuickStep;

            _ratePopup->Show([this](UIPopupWindow&) { Start(EndAction(PopupStep)); });
            return std::nullopt;
        // Past the last follow-up the chosen action runs, and the empty result ends the chain.
        default:
            if (_actionClosed) _actionClosed();
            return std::nullopt;
    }
}
