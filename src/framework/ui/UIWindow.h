#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Tweener;
}

namespace QMFramework {

/// The base of every menu window. It enters and leaves by playing its tweeners forwards and backwards, each of which
/// must report its completion to `OnTweenStepCompleted`.
class UIWindow : public Engine::Component {
public:
    using CloseCallback = std::function<void(UIWindow&)>;

    static void Describe(Engine::Type<UIWindow>& type);

    Engine::Event<UIWindow&> OnWillShow, OnShown, OnWillDismiss, OnDismissed;

    virtual void Show() { Show(nullptr); }
    /// The callback stays: it runs at the next dismissal and at every later one.
    virtual void Show(CloseCallback closeCallback);
    virtual void Dismiss() { Dismiss(false); }
    virtual void Dismiss(bool instant);
    virtual void OnTweenStepCompleted();

    bool Showing() const { return Owner().IsActiveInScene(); }
    bool IsTransitioning() const { return Showing() && ActiveTweeners() > 0; }
    int ActiveTweeners() const;
    bool WillTweenOnShow() const { return !_tweeners.empty(); }
    bool WillTweenOnDismiss() const { return _playReverseOnDismiss && WillTweenOnShow(); }

    void OnAppPause(bool paused) override;

protected:
    /// At the end of every `Show`.
    virtual void OnLateEnable() {}

    // Each raises its event.
    virtual void WillShow() { OnWillShow.Raise(*this); }
    virtual void Shown() { OnShown.Raise(*this); }
    virtual void WillDismiss() { OnWillDismiss.Raise(*this); }
    virtual void Dissmissed() { OnDismissed.Raise(*this); }

private:
    std::vector<Engine::Tweener*> PresentTweeners() const;
    void Hide();

    std::vector<Engine::Ref<Engine::Tweener>> _tweeners;
    bool _playReverseOnDismiss = true;
    bool _showImmediately = false;
    bool _freesMouse = true;  ///< Off for a window that stays up during play.
    bool _dismissing = false;
};

}  // namespace QMFramework
