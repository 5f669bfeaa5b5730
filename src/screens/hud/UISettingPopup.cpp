/*
 * Runs the round's menu as a hub: each entry hides the menu and passes control on, to the
 * scoreboard or the pause panel through UIReference, or to the leave question. The scoreboard
 * entry also leaves a callback behind that reopens the menu.
 */
#include "screens/hud/UISettingPopup.h"

#include "engine/input/Input.h"
#include "match/modes/GameManagerMultiPlayer.h"
#include "player/controller/Names.h"
#include "screens/hud/UILeaveBattlePopup.h"
#include "screens/hud/UIReference.h"
#include "screens/hud/UIScoreboard.h"

using namespace Engine;

REGISTER_TYPE(UISettingPopup);

void UISettingPopup::Describe(Type<UISettingPopup>& type) {
    type.Field("leaveQuestion", &UISettingPopup::_leaveQuestion)
        .Method("Show", &UISettingPopup::Show)
        .Method("Hide", &UISettingPopup::Hide)
        .Method("ShowLeardboard", &UISettingPopup::ShowLeardboard)
        .Method("ShowSetting", &UISettingPopup::ShowSetting)
        .Method("LeaveBattle", &UISettingPopup::LeaveBattle);
}

void UISettingPopup::Show() {
    if (Owner().IsActive()) return;

    // Opened in frame 500, the menu ignores a press seen in frame 500 and closes on one from frame
    // 501 onwards.
    _shownInFrame = Time::FrameCount();
    Owner().SetActive(true);
    Input::FreeMouseWhileActive(Owner());
}

void UISettingPopup::OnFrame() {
    if (Input::WasPressed(Trivex::INC::PAUSE) && Time::FrameCount() != _shownInFrame) Hide();
}

void UISettingPopup::ShowLeardboard() {
    Hide();
    auto reference = UIReference::Instance();
    if (!reference) return;

    reference->ShowScoreboard(true, false);
    if (UIScoreboard* board = reference->Scoreboard()) {
        // The action is set after the board is shown, because switching a static board to live
        // disables it on the way, and that clears the action.
        board->SetAfterTap([menu = Ref<UISettingPopup>(this)] {
            if (menu) menu->Show();
        });
    }
}

void UISettingPopup::ShowSetting() {
    if (auto reference = UIReference::Instance()) reference->ShowSetting();
    Hide();
}

void UISettingPopup::LeaveBattle() {
    Hide();
    // With a question set, leaving is up to its answer; otherwise the match is left at once.
    if (_leaveQuestion) return _leaveQuestion->Show();
    if (auto match = GameManagerMultiPlayer::Instance()) match->Leave();
}
