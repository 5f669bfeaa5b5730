#pragma once

#include "framework/ui/UIPopupWindow.h"

/// Asks whether to quit the game.
class UIExitGamePopup : public QMFramework::UIPopupWindow {
public:
    static void Describe(Engine::Type<UIExitGamePopup>& type);

    void OnExitGame();
};
