/*
 * Carries out the two answers to the leave question: both dismiss the popup first, then leaving
 * goes to the match manager, while staying reopens the round's menu through UIReference.
 */
#include "screens/hud/UILeaveBattlePopup.h"

#include "match/modes/GameManagerMultiPlayer.h"
#include "screens/hud/UIReference.h"

using namespace Engine;

REGISTER_TYPE(UILeaveBattlePopup);

void UILeaveBattlePopup::Describe(Type<UILeaveBattlePopup>& type) {
    type.Base<UIPopupWindow>()
        .Method("OnLeave", &UILeaveBattlePopup::OnLeave)
        .Method("OnStay", &UILeaveBattlePopup::OnStay);
}

void UILeaveBattlePopup::OnLeave() {
    Dismiss();
    if (auto match = GameManagerMultiPlayer::Instance()) match->Leave();
}

void UILeaveBattlePopup::OnStay() {
    Dismiss();
    if (auto reference = UIReference::Instance()) reference->ShowSettingPopup(true);
}
