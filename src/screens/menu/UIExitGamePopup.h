#pragma once

#include "framework/ui/UIPopupWindow.h"

/// Asks whether to quit the game. When a rectangle banner is ready, it shows it above a more compact layout.
class UIExitGamePopup : public QMFramework::UIPopupWindow {
public:
    static void Describe(Engine::Type<UIExitGamePopup>& type);

    void OnExitGame();

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void ShowLayout(bool withAds) const;

    Engine::Ref<Engine::Object> _groupWithoutAds, _groupWithAds;
};
