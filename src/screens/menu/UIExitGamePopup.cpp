#include "screens/menu/UIExitGamePopup.h"

#include "framework/ui/UIControl.h"

REGISTER_TYPE(UIExitGamePopup);

void UIExitGamePopup::Describe(Engine::Type<UIExitGamePopup>& type) {
    type.Base<UIPopupWindow>().Method("OnExitGame", &UIExitGamePopup::OnExitGame);
}

void UIExitGamePopup::OnExitGame() {
    Dismiss();
    QMFramework::UIControl::Quit();
}
