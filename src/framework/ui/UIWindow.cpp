/*
 * Takes a window through opening and closing, with its state held in `_dismissing`, the owner's
 * active flag and the tweeners. `Show` activates the object and starts the tweeners, `Dismiss`
 * plays them backwards, and their completions arrive at `OnTweenStepCompleted`, which ends the
 * phase once none is playing. A window with nothing to play reaches the end of either phase inside
 * the call itself.
 */
#include "framework/ui/UIWindow.h"

#include "engine/input/Input.h"
#include "engine/tween/Tweener.h"

using namespace Engine;

namespace QMFramework {

REGISTER_TYPE(UIWindow);

void UIWindow::Describe(Type<UIWindow>& type) {
    type.Field("tweeners", &UIWindow::_tweeners)
        .Field("playReverseOnDismiss", &UIWindow::_playReverseOnDismiss)
        .Field("showImmediately", &UIWindow::_showImmediately)
        .Field("freesMouse", &UIWindow::_freesMouse)
        .Readout("transitioning", &UIWindow::IsTransitioning)
        .Method<void (UIWindow::*)()>("Show", &UIWindow::Show)
        .Method<void (UIWindow::*)()>("Dismiss", &UIWindow::Dismiss)
        .Method("OnTweenStepCompleted", &UIWindow::OnTweenStepCompleted);
}

void UIWindow::Show(CloseCallback closeCallback) {
    if (closeCallback) OnDismissed.Subscribe(this, std::move(closeCallback));
    WillShow();
    Owner().SetActive(true);
    // Reopening during a dismissal cancels it; with the flag left set, the last completion would
    // hide the window again.
    _dismissing = false;
    if (_freesMouse) Input::FreeMouseWhileActive(Owner());

    const std::vector<Tweener*> tweeners = PresentTweeners();
    if (_showImmediately || tweeners.empty()) {
        Shown();
    } else {
        for (Tweener* tweener : tweeners) {
            tweener->SetEnabled(true);
            tweener->Restart();
        }
    }
    OnLateEnable();
}

void UIWindow::Dismiss(bool instant) {
    if (!Showing() || _dismissing) return;

    _dismissing = true;
    WillDismiss();

    const std::vector<Tweener*> tweeners = PresentTweeners();
    // `all_of` is true for an empty list, so a window without tweeners also hides here; no
    // completion would ever come to hide it later.
    if (instant || !_playReverseOnDismiss || std::ranges::all_of(tweeners, &Tweener::IsAtStart)) {
        // A run left playing would report the hidden window as shown.
        for (Tweener* tweener : tweeners) tweener->Stop();
        return Hide();
    }
    for (Tweener* tweener : tweeners) {
        tweener->SetEnabled(true);
        tweener->PlayBackwards();
    }
}

void UIWindow::OnTweenStepCompleted() {
    // With two tweeners, the first completion finds the other still playing and changes nothing;
    // the second one gets through.
    if (!_dismissing && ActiveTweeners() == 0) Shown();
    if (_dismissing && ActiveTweeners() == 0) Hide();
}

int UIWindow::ActiveTweeners() const {
    const auto isPlaying = [](const Tweener* tweener) { return tweener && tweener->IsPlaying(); };
    return static_cast<int>(std::ranges::count_if(_tweeners, isPlaying));
}

void UIWindow::OnAppPause(bool paused) {
    if (!paused) return;

    for (Tweener* tweener : PresentTweeners()) tweener->Complete();
}

std::vector<Tweener*> UIWindow::PresentTweeners() const {
    std::vector<Tweener*> present(_tweeners.begin(), _tweeners.end());
    std::erase(present, nullptr);
    return present;
}

void UIWindow::Hide() {
    _dismissing = false;
    // The object is inactive before the event goes out, so handlers already read `Showing()` as
    // false.
    Owner().SetActive(false);
    Dissmissed();
}

}  // namespace QMFramework
