#pragma once

#include "framework/ui/UIPopupWindow.h"

namespace Engine {
class Slider;
class Toggle;
}  // namespace Engine

/// A level's options: sound, music, aim assist and sensitivity, stored when it closes, and the ways out of the mission.
class UIOptions : public QMFramework::UIPopupWindow {
public:
    static void Describe(Engine::Type<UIOptions>& type);

    using UIPopupWindow::Show;
    void Show() override;
    /// Stores the settings, then leaves.
    void Hide();

    void OnBtnHome();
    void OnBtnContinue();
    void OnBtnReplay();
    void OnBtnExit();

private:
    void OnDisable() override;

    Engine::Ref<Engine::Toggle> _togMusic, _togAudio;
    Engine::Ref<Engine::Toggle> _togAutoFire;  ///< Despite its name, it switches the aim assist.
    Engine::Ref<Engine::Slider> _sensitivity;
};
