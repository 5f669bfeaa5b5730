#include "screens/hud/UIReference.h"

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
    if (_finishTDM && dynamic_cast<::TeamDeathMatch*>(logic)) _finishTDM->Show();
}

void UIReference::ShowSettingPopup(bool active) {
    if (active && _settingPopup) _settingPopup->Show();
}

void UIReference::ShowSetting() {
    if (_settings) _settings->Show(nullptr, nullptr);
}
