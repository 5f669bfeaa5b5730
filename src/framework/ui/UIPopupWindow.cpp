/*
 * Runs a popup through opening and closing, with the tweener filling the time between. `Show` and
 * `Dismiss` start a run and `OnTweenStepCompleted` ends it; `_dismissing` tells which of the two
 * it was. A popup without a tweener goes straight to the end step. A full cycle raises will show,
 * shown, will dismiss and dismissed, in that order.
 */
#include "framework/ui/UIPopupWindow.h"

#include "engine/canvas/UIGroup.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweener.h"
#include "framework/audio/SoundManager.h"

using namespace Engine;

namespace QMFramework {

REGISTER_TYPE(UIPopupWindow);

void UIPopupWindow::Describe(Type<UIPopupWindow>& type) {
    type.Field("tween", &UIPopupWindow::_tween)
        .Field("playReverseOnDissmiss", &UIPopupWindow::_playReverseOnDissmiss)
        .Field("openWithSound", &UIPopupWindow::_openWithSound)
        .Field("showImmediately", &UIPopupWindow::_showImmediately)
        .Method<void (UIPopupWindow::*)()>("Show", &UIPopupWindow::Show)
        .Method<void (UIPopupWindow::*)()>("Dismiss", &UIPopupWindow::Dismiss)
        .Method("OnTweenStepCompleted", &UIPopupWindow::OnTweenStepCompleted);
}

void UIPopupWindow::Show(CloseCallback closeCallback) {
    if (closeCallback) {
        // The subscription ends with its owner, which it holds itself and lets go of when it has been called.
        const auto once = std::make_shared<std::optional<Tracked>>(std::in_place);
        OnDismissed.Subscribe(&once->value(), [once, call = std::move(closeCallback)](UIPopupWindow& popup) {
            // Ended before the call, so a callback that opens and closes the popup again is not
            // run twice.
            once->reset();
            call(popup);
        });
    }
    WillShow();
    Owner().SetActive(true);
    // Showing a popup that is closing cancels the closing; otherwise the tween's end would hide
    // it.
    _dismissing = false;
    SetInteractable(true);
    Input::FreeMouseWhileActive(Owner());

    if (_showImmediately || !_tween) {
        Shown();
    } else {
        _tween->SetEnabled(true);
        _tween->PlayForwards();
    }
    if (_openWithSound) SoundManager::PlayDialogOpenClip();
}

void UIPopupWindow::Dismiss(bool instant) {
    // A second call during the closing does nothing, even an instant one.
    if (!Showing() || _dismissing) return;

    _dismissing = true;
    // What the popup offers has been answered: a tap while it fades must not start anything more.
    SetInteractable(false);
    WillDismiss();

    // A tween still at its start has nothing to play back.
    if (instant || !_playReverseOnDissmiss || !_tween || _tween->IsAtStart()) {
        Hide();
    } else {
        _tween->SetEnabled(true);
        _tween->PlayBackwards();
    }
    if (_openWithSound) SoundManager::PlayDialogCloseClip();
}

void UIPopupWindow::SetInteractable(bool interactable) {
    if (auto* group = Owner().Find<UIGroup>()) group->SetInteractable(interactable);
}

void UIPopupWindow::OnTweenStepCompleted() {
    if (_dismissing) return Hide();
    Shown();
}

void UIPopupWindow::OnAppPause(bool paused) {
    // Coming back to the application ends a closing at once instead of waiting for its tween.
    if (!paused && _dismissing) OnTweenStepCompleted();
}

void UIPopupWindow::OnAppFocus(bool focused) {
    if (focused && _dismissing) OnTweenStepCompleted();
}

void UIPopupWindow::Hide() {
    // A run left playing would report the hidden popup as shown.
    if (_tween && !_showImmediately) _tween->Rewind();
    // Settled before the event, so that a listener may show the popup again.
    _dismissing = false;
    Owner().SetActive(false);
    Dissmissed();
}

}  // namespace QMFramework
