#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Tweener;
}

namespace QMFramework {

/// The base of every popup. It opens and closes with a sound and one tweener, which must report its completion to
/// `OnTweenStepCompleted`.
class UIPopupWindow : public Engine::Component {
public:
    using CloseCallback = std::function<void(UIPopupWindow&)>;

    static void Describe(Engine::Type<UIPopupWindow>& type);

    Engine::Event<UIPopupWindow&> OnWillShow, OnShown, OnWillDismiss, OnDismissed;

    virtual void Show() { Show(nullptr); }
    /// The callback runs once, at the next dismissal.
    virtual void Show(CloseCallback closeCallback);
    virtual void Dismiss() { Dismiss(false); }
    virtual void Dismiss(bool instant);
    virtual void OnTweenStepCompleted();

    bool Showing() const { return Owner().IsActiveInScene(); }

    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;

protected:
    // Each raises its event.
    virtual void WillShow() { OnWillShow.Raise(*this); }
    virtual void Shown() { OnShown.Raise(*this); }
    virtual void WillDismiss() { OnWillDismiss.Raise(*this); }
    virtual void Dissmissed() { OnDismissed.Raise(*this); }

    bool IsDismissing() const { return _dismissing; }

private:
    void Hide();
    /// Of the popup's group, when it has one.
    void SetInteractable(bool interactable);

    Engine::Ref<Engine::Tweener> _tween;
    bool _playReverseOnDissmiss = true;
    bool _openWithSound = true;
    bool _showImmediately = false;
    bool _dismissing = false;
};

}  // namespace QMFramework
