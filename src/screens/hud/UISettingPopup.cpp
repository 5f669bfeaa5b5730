#include "screens/hud/UISettingPopup.h"

#include "engine/input/Input.h"
#include "match/modes/GameManagerMultiPlayer.h"
#include "screens/hud/UIReference.h"

using namespace Engine;

REGISTER_TYPE(UISettingPopup);

void UISettingPopup::Describe(Type<UISettingPopup>& type) {
    type.Method("Show", &UISettingPopup::Show)
        .Method("Hide", &UISettingPopup::Hide)
        .Method("ShowLeardboard", &UISettingPopup::ShowLeardboard)
        .Method("ShowSetting", &UISettingPopup::ShowSetting)
        .Method("LeaveBattle", &UISettingPopup::LeaveBattle);
}

void UISettingPopup::Show() {
    Owner().SetActive(true);
    Input::FreeMouseWhileActive(Owner());
}

void UISettingPopup::ShowLeardboard() {
    if (auto reference = UIReference::Instance()) reference->ShowScoreboard(true, false);
    Hide();
}

void UISettingPopup::ShowSetting() {
    if (auto reference = UIReference::Instance()) reference->ShowSetting();
    Hide();
}

void UISettingPopup::LeaveBattle() {
    if (auto match = GameManagerMultiPlayer::Instance()) match->Leave();
    Hide();
}
