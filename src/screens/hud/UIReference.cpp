/*
 * Gives the round one place from which to open its screens. Callers reach it through the
 * singleton, and it forwards to whichever screens are set; a screen that is not set makes its call
 * do nothing. At the round's end it clears open popups before it shows the results.
 */
#include "screens/hud/UIReference.h"

#include "framework/ui/UIPopupWindow.h"
#include "match/modes/TeamDeathMatch.h"
#include "screens/hud/UIPause.h"
#include "screens/hud/UIScoreboard.h"
#include "screens/hud/UISettingPopup.h"
#include "screens/hud/UITeamDeathMatch.h"
#include "screens/menu/UIFadeScreen.h"
#include "screens/results/UITDMFinish.h"

using namespace Engine;

REGISTER_TYPE(UIReference);

void UIReference::Describe(Type<UIReference>& type) {
    type.Field("fadeScreen", &UIReference::_fadeScreen)
        .Field("teamDeathMatch", &UIReference::_teamDeathMatch)
        .Field("scoreboard", &UIReference::_scoreboard)
        .Field("finishTDM", &UIReference::_finishTDM)
        .Field("settingPopup", &UIReference::_settingPopup)
        .Field("settings", &UIReference::_settings);
}

void UIReference::ShowScoreboard(bool active, bool isStatic) {
    if (_scoreboard) _scoreboard->Show(active, isStatic);
}

void UIReference::ShowGameFinishUI(IGameModeLogic* logic) {
    CloseRoundPopups();
    // The cast picks out the team death-match; any other logic, or null, gets its popups closed
    // but no results.
    if (_finishTDM && dynamic_cast<::TeamDeathMatch*>(logic)) _finishTDM->Show();
}

void UIReference::CloseRoundPopups() {
    // They stand on the match's canvas, beside this one.
    for (auto* popup : Owner().Root().FindAllInChildren<QMFramework::UIPopupWindow>()) {
        if (popup->Showing()) popup->Dismiss(true);
    }
}

void UIReference::ShowSettingPopup(bool active) {
    if (active && _settingPopup) _settingPopup->Show();
}

void UIReference::ShowSetting() {
    // With both actions empty the panel hides its menu button, and resuming merely closes it.
    if (_settings) _settings->Show(nullptr, nullptr);
}
