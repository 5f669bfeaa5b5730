#pragma once

#include "framework/ui/UIPopupWindow.h"

/// Asks whether to leave a team round before going. Staying, or closing the question, returns to the round's menu.
class UILeaveBattlePopup : public QMFramework::UIPopupWindow {
public:
    static void Describe(Engine::Type<UILeaveBattlePopup>& type);

    void OnLeave();
    void OnStay();
};
