#pragma once

#include "framework/ui/UIWindow.h"

namespace QMFramework {
class UIControl;
}
class UISaveNoticePopup;

/// The menu's home: the quick start into a match, and the buttons that lead to the other screens.
class UIHomeWindow : public QMFramework::UIWindow {
public:
    static void Describe(Engine::Type<UIHomeWindow>& type);

    void OnShop();
    void OnWeapon();
    void OnMap();
    void OnMapSelection();
    /// The talents, or a note of when they open.
    void OnTalent();
    void OnRanking();
    void OnCases();
    /// Plays the next map of the list, or once all have been played, any of them.
    void OnQuickStart();

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowSaveNotice();

    Engine::Ref<QMFramework::UIControl> _control;
    Engine::Ref<UISaveNoticePopup> _saveNotice;  ///< What became of the save, told once the home is up.
};
