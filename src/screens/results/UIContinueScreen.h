#pragma once

#include "framework/ui/UIWindow.h"

namespace Engine {
class Label;
class UIImage;
}  // namespace Engine

/// The offer of one more life after a death in a mission, which runs out after a few seconds.
class UIContinueScreen : public QMFramework::UIWindow {
public:
    static void Describe(Engine::Type<UIContinueScreen>& type);

    using UIWindow::Dismiss;
    using UIWindow::Show;
    /// Starts the countdown. `Continue` tells the callback whether the player took the offer.
    void Show(CloseCallback closeCallback) override;
    void Dismiss(bool instant) override;
    void OnContinueClick();

    bool Continue = false;

private:
    Engine::Sequence Countdown();
    void ShowCount(int count, float fraction);

    int _countdown = 5;  ///< Seconds.
    Engine::Ref<Engine::UIImage> _countdownSlider, _countdownSlider2;
    Engine::Ref<Engine::Label> _countdownText, _countdownText2;
    Engine::Ref<Engine::Object> _withRectZone, _noRectZone;
};
