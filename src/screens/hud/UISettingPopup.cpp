#include "screens/hud/UISettingPopup.h"

#include "engine/input/Input.h"
#include "match/modes/GameManagerMultiPlayer.h"
#include "player/controller/Names.h"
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
    if (Owner().IsActive()) return;

    _shownInFrame = Time::FrameCount();
    Owner().SetActive(true);
    Input::FreeMouseWhileActive(Owner());
}

void UISettingPopup::OnFrame() {
    if (Input::WasPressed(Trivex::INC::PAUSE) && Time::FrameCount() != _shownInFrame) Hide();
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
