/*
 * Offers to continue for a limited time and closes itself when the time runs out. Show clears the
 * answer, picks the layout with or without a banner and starts the countdown. A tap sets Continue
 * before closing, while a timeout leaves it false, and both end in Dismiss, which also hides the
 * banner.
 */
#include "screens/results/UIContinueScreen.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIImage.h"
#include "framework/app/App.h"
#include "services/ads/AdsController.h"

using namespace Engine;
using QMFramework::App;

REGISTER_TYPE(UIContinueScreen);

void UIContinueScreen::Describe(Type<UIContinueScreen>& type) {
    type.Base<QMFramework::UIWindow>()
        .Field("countdown", &UIContinueScreen::_countdown)
        .Field("countdownSlider", &UIContinueScreen::_countdownSlider)
        .Field("countdownSlider2", &UIContinueScreen::_countdownSlider2)
        .Field("countdownText", &UIContinueScreen::_countdownText)
        .Field("countdownText2", &UIContinueScreen::_countdownText2)
        .Field("withRectZone", &UIContinueScreen::_withRectZone)
        .Field("noRectZone", &UIContinueScreen::_noRectZone)
        .Readout("Continue", &UIContinueScreen::Continue)
        .Method("OnContinueClick", &UIContinueScreen::OnContinueClick);
}

void UIContinueScreen::Show(CloseCallback closeCallback) {
    Continue = false;
    UIWindow::Show(std::move(closeCallback));
    const bool banner = App::Ads().RectangleBannerReady();
    if (_withRectZone) _withRectZone->SetActive(banner);
    if (_noRectZone) _noRectZone->SetActive(!banner);
    if (banner) App::Ads().TryShowRectangleBanner(BannerPosition::Top);
    Start(Countdown());
}

Sequence UIContinueScreen::Countdown() {
    int count = _countdown;
    float part = 0;
    ShowCount(count, 1);
    while (count > 0) {
        co_await NextFrame();
        part += Time::Delta();
        // The remainder is carried over so that no time is lost, and the count drops by at most
        // one per frame.
        if (part >= 1) {
            part -= 1;
            --count;
        }
        // With a countdown of 5, a quarter second in gives (5 - 0.25) / 5 = 0.95, so the bar moves
        // smoothly between whole numbers.
        ShowCount(count, _countdown > 0 ? (static_cast<float>(count) - part) / static_cast<float>(_countdown) : 0);
    }
    Dismiss();
}

void UIContinueScreen::ShowCount(int count, float fraction) {
    for (Label* text : {_countdownText.Get(), _countdownText2.Get()}) {
        if (text) text->SetText(std::to_string(count));
    }
    for (UIImage* fill : {_countdownSlider.Get(), _countdownSlider2.Get()}) {
        if (fill) fill->SetFillAmount(fraction);
    }
}

void UIContinueScreen::OnContinueClick() {
    // Stopping the countdown first keeps it from dismissing the screen a second time.
    StopAllSequences();
    Continue = true;
    Dismiss();
}

void UIContinueScreen::Dismiss(bool instant) {
    UIWindow::Dismiss(instant);
    App::Ads().HideRectangleBanner();
}
