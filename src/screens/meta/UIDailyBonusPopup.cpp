/*
 * Draws the daily prizes in three places: the popup with the week's cards, the window that opens
 * this popup, and the home's pin. DailyBonus holds the state, and the code here reads it afresh at
 * each redraw. Collecting runs from OnCollect through CollectBonus to the thanks popup or the
 * crate popup. The pin redraws on the prize's events and, while no prize is ready, runs a timer
 * that asks DailyBonus for a check once the date has passed.
 */
#include "screens/meta/UIDailyBonusPopup.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/controls/Control.h"
#include "engine/content/Localization.h"
#include "engine/core/Format.h"
#include "framework/app/App.h"
#include "framework/core/AppDateTime.h"
#include "framework/core/utilities/BigNumberFormatter.h"
#include "framework/core/utilities/TimeSpanExtensions.h"
#include "framework/ui/UIControl.h"
#include "progression/daily/DailyBonus.h"
#include "progression/items/WeaponData.h"
#include "progression/store/StoreRandomItemPackData.h"
#include "screens/menu/UIPopupMessage.h"
#include "screens/meta/UIBuyItemThanks.h"
#include "screens/meta/UIOpenCasesPopup.h"
#include "services/ads/AdsController.h"

using namespace Engine;
using namespace QMFramework;

REGISTER_TYPE(UIDailyBonusCard);
REGISTER_TYPE(UIDailyBonusPopup);
REGISTER_TYPE(UIDailyPin);
REGISTER_TYPE(UIDailyBonusWindow);

namespace {

/// The time to the next prize; or, once that has passed, the text that says the prize waits for the next launch.
std::string WaitText(TimeSpan left, const std::string& timerKey, const std::string& nextSessionKey) {
    if (left <= TimeSpan() && !nextSessionKey.empty()) return Localization::Text(nextSessionKey);
    // A date that has already passed gives a negative span, which is shown as zero: 5 seconds
    // overdue reads as no time left.
    const TimeSpan shown = left > TimeSpan() ? left : TimeSpan();
    return Format(Localization::Text(timerKey), TimeSpanExtensions::FormatTimeSpan2(shown));
}

constexpr float TimerSeconds = 1;

}  // namespace

void UIDailyBonusCard::Describe(Type<UIDailyBonusCard>& type) {
    type.Field("txtTitle", &UIDailyBonusCard::_txtTitle)
        .Field("titleString", &UIDailyBonusCard::_titleString)
        .Field("txtAmountOrName", &UIDailyBonusCard::_txtAmountOrName)
        .Field("receivedObject", &UIDailyBonusCard::_receivedObject)
        .Field("currentObject", &UIDailyBonusCard::_currentObject)
        .Field("iconSprite", &UIDailyBonusCard::_iconSprite)
        .Field("randomItemObject", &UIDailyBonusCard::_randomItemObject)
        .Field("randomItemIcon", &UIDailyBonusCard::_randomItemIcon);
}

void UIDailyBonusCard::Set(int day, const PackItem* item, CardState state) const {
    if (_txtTitle) _txtTitle->SetText(Format(Localization::Text(_titleString), day));
    // Only Collected and Collect have a marker object; for Next and Later both are switched off.
    if (_receivedObject) _receivedObject->SetActive(state == CardState::Collected);
    if (_currentObject) _currentObject->SetActive(state == CardState::Collect);
    if (!item || !item->Item()) return;

    // The second week gives other things on the same days, so every prize brings its own picture.
    if (_iconSprite && item->Item()->Thumbnail()) _iconSprite->SetSprite(item->Item()->Thumbnail());
    if (!_txtAmountOrName) return;
    // A weapon is shown by its title, and any other item by its amount after an "x".
    if (dynamic_cast<const WeaponData*>(item->Item())) return _txtAmountOrName->SetText(item->Item()->Title());
    _txtAmountOrName->SetText("x" + IntFormattingExtension::FormattedString(item->Amount()));
}

void UIDailyBonusCard::SetRandomItem(const StoreRandomItemPackData* pack) const {
    // Switched both ways, because the same card is redrawn and may have shown a crate before.
    if (_randomItemObject) _randomItemObject->SetActive(pack != nullptr);
    if (pack && _randomItemIcon && pack->Thumbnail()) _randomItemIcon->SetSprite(pack->Thumbnail());
}

void UIDailyBonusPopup::Describe(Type<UIDailyBonusPopup>& type) {
    type.Base<UIPopupWindow>()
        .Field("cards", &UIDailyBonusPopup::_cards)
        .Field("buyItemThanks", &UIDailyBonusPopup::_buyItemThanks)
        .Field("openCasePopup", &UIDailyBonusPopup::_openCasePopup)
        .Field("collectButton", &UIDailyBonusPopup::_collectButton)
        .Field("waitText", &UIDailyBonusPopup::_waitText)
        .Field("timerString", &UIDailyBonusPopup::_timerString)
        .Field("nextSessionString", &UIDailyBonusPopup::_nextSessionString)
        .Method("OnCollect", &UIDailyBonusPopup::OnCollect);
}

void UIDailyBonusPopup::UpdateUI() const {
    const DailyBonus& bonus = App::DailyBonus();
    const std::span<const DailyBonusItem> week = bonus.CurrentBonusSequence();
    const int today = bonus.CurrentDay();
    for (int index = 0; index < static_cast<int>(_cards.size()); ++index) {
        UIDailyBonusCard* card = _cards[static_cast<std::size_t>(index)];
        if (!card) continue;

        // The scene may hold more cards than the sequence has days; with 7 cards and 5 days, the
        // last two are hidden.
        const bool inWeek = index < static_cast<int>(week.size());
        card->Owner().SetActive(inWeek);
        if (!inWeek) continue;

        using enum UIDailyBonusCard::CardState;
        // Both numbers count from 0. With today at 2, cards 0 and 1 are Collected, 2 is Collect, 3
        // is Next and the rest are Later, while the titles count from 1, so the due card reads day
        // 3. Today's card is Collect even before its prize can be taken; the button and the wait
        // text tell that apart.
        const auto state = index < today ? Collected : index == today ? Collect : index == today + 1 ? Next : Later;
        const std::vector<PackItem>& items = week[static_cast<std::size_t>(index)].Item();
        // Only the first item is pictured, and a day without items passes null. The pointer leads
        // into the bonus's own list and is used just for this call.
        card->Set(index + 1, items.empty() ? nullptr : &items.front(), state);
        card->SetRandomItem(week[static_cast<std::size_t>(index)].RandomItem());
    }
    if (_collectButton) _collectButton->SetInteractable(bonus.CanGetPrize());
    if (_waitText) {
        _waitText->Owner().SetActive(!bonus.CanGetPrize());
        _waitText->SetText(WaitText(bonus.NextPrizeDate() - AppDateTime::UtcNow(), _timerString, _nextSessionString));
    }
}

void UIDailyBonusPopup::OnCollect() {
    DailyBonus& bonus = App::DailyBonus();
    if (!bonus.CanGetPrize()) return;

    std::optional<DailyBonusPrize> prize = bonus.CollectBonus();
    // Collecting may still yield nothing after the check above; the popup then stays open.
    if (!prize) return;

    // The thanks popup keeps what it needs of the prize, which lives only for this call.
    if (!prize->Items().empty() && _buyItemThanks) {
        // A prize with items goes whole to the thanks popup. The crate popup below is for a prize
        // without items, or for when no thanks popup is set.
        _buyItemThanks->Show(&*prize, [this](UIPopupWindow& popup) { OnCollectCallback(popup); });
        UpdateUI();
    } else if (prize->RandomItem() && _openCasePopup) {
        _openCasePopup->Show(prize->RandomItem());
    }
    Dismiss();
}

void UIDailyBonusPopup::OnCollectCallback(UIPopupWindow&) {
    // Reached only as the thanks popup's callback, so a prize that opens the crate popup instead
    // tries no interstitial from here.
    App::Ads().TryShowInterstitial(IntersitialLocation::DailyBonus);
}

void UIDailyBonusWindow::Describe(Type<UIDailyBonusWindow>& type) {
    type.Base<UIWindow>().Field("popup", &UIDailyBonusWindow::_popup);
}

void UIDailyBonusWindow::OnLateEnable() {
    UIDailyBonusPopup* popup = UIControl::PopupOr<UIDailyBonusPopup>(_popup);
    if (!popup) return;

    popup->Show([](UIPopupWindow&) {
        const auto menu = UIControl::Instance();
        // The player may have moved to another screen by the time the popup closes, and going back
        // then would leave that screen instead. The callback captures nothing, so it doesn't
        // depend on this window still being there.
        if (menu && menu->CurrentScreen() && menu->CurrentScreen()->ScreenType() == UIScreenType::DailyBonus)
            menu->GoBack();
    });
}

void UIDailyPin::Describe(Type<UIDailyPin>& type) {
    type.Field("lockedObject", &UIDailyPin::_lockedObject)
        .Field("prizeArrivedObject", &UIDailyPin::_prizeArrivedObject)
        .Field("timeObject", &UIDailyPin::_timeObject)
        .Field("remianTimer", &UIDailyPin::_remianTimer)
        .Field("timerString", &UIDailyPin::_timerString)
        .Field("nextSessionString", &UIDailyPin::_nextSessionString)
        .Method("OnClicked", &UIDailyPin::OnClicked);
}

bool UIDailyPin::Enabled() const {
    // The order matters: the daily bonus is only asked for once the app is known to be there.
    return App::IsVaild() && App::DailyBonus().Enabled();
}

void UIDailyPin::OnEnable() {
    Listen(App::DailyBonus().WillGivePrize, [this] { UpdateUI(); });
    // Else the pin would call a collected prize ready until the home is entered again.
    Listen(App::DailyBonus().CollectedBonus, [this] { UpdateUI(); });
    UpdateUI();
}

void UIDailyPin::OnDisable() {
    // The countdown belongs to the enabled pin; OnEnable starts a new one through UpdateUI if it
    // is still needed.
    _timer.Stop();
}

void UIDailyPin::UpdateUI() {
    // The timer's own check may raise the prize's event; it redraws by itself once that returns.
    if (_checking) return;

    // Stopped before each redraw, so that repeated events never leave two countdowns running, and
    // a pin that turns locked or ready keeps none.
    _timer.Stop();
    if (!Enabled()) return ShowState(true, false);
    if (App::DailyBonus().CanGetPrize()) return ShowState(false, true);

    ShowState(false, false);
    _timer = Start(UpdateTimerCortine());
}

// The conditions exclude each other, so one state shows at a time: locked wins over arrived, and
// the time appears only when both are false.
void UIDailyPin::ShowState(bool locked, bool arrived) const {
    if (_lockedObject) _lockedObject->SetActive(locked);
    if (_prizeArrivedObject) _prizeArrivedObject->SetActive(!locked && arrived);
    if (_timeObject) _timeObject->SetActive(!locked && !arrived);
}

Sequence UIDailyPin::UpdateTimerCortine() {
    DailyBonus& bonus = App::DailyBonus();
    while (true) {
        // Read again on every pass, so a date that a check has moved is picked up by the next
        // tick.
        const TimeSpan left = bonus.NextPrizeDate() - AppDateTime::UtcNow();
        if (left <= TimeSpan()) {
            bonus.SetCheckPending(true);
            // Raised only around the check. An event from inside it would otherwise reach
            // UpdateUI, which stops the timer, and that is this very sequence in the middle of its
            // call.
            _checking = true;
            bonus.CheckDailyEntrance();
            _checking = false;
            // A due prize redraws the pin through its event; one that is not due yet is asked for again later.
            if (bonus.CanGetPrize()) co_return ShowState(false, true);
        }
        // After a check that gave no prize, the time left is still the one taken before it, zero
        // or less. The label then shows the next-session text or a clock at zero, and the check is
        // repeated a second later.
        UpdateTimer(left);
        co_await Seconds(TimerSeconds);
    }
}

void UIDailyPin::UpdateTimer(TimeSpan left) const {
    if (_remianTimer) _remianTimer->SetText(WaitText(left, _timerString, _nextSessionString));
}

void UIDailyPin::OnClicked() const {
    // A pin that is not enabled, or that has no menu to open the screen in, answers with the
    // unlock message.
    if (Enabled() && UIControl::Instance()) return UIControl::Instance()->ShowScreen(UIScreenType::DailyBonus);
    UIPopupMessage::ShowKey("prop_main_daily_unlock");
}
