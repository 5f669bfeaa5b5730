/*
 * One flag drives the shop's panels and its two labels, and entering the screen goes through the
 * same toggle as a later call, so the objects are switched in one place.
 */
#include "screens/menu/UIShopWindow.h"

#include "framework/ui/UIControl.h"

using namespace Engine;

REGISTER_TYPE(UIShopWindow);

void UIShopWindow::Describe(Type<UIShopWindow>& type) {
    type.Base<UIWindow>()
        .Field("control", &UIShopWindow::_control)
        .Field("panels", &UIShopWindow::_panels)
        .Field("panelShowLable", &UIShopWindow::_panelShowLable)
        .Field("panelHideLable", &UIShopWindow::_panelHideLable)
        .Readout("showPanel", &UIShopWindow::_showPanel)
        .Method("TogglePanel", &UIShopWindow::TogglePanel)
        .Method("OnBack", &UIShopWindow::OnBack);
}

void UIShopWindow::OnEnable() {
    // Cleared first because TogglePanel inverts it: false becomes true, so each entry shows the
    // panels whatever state the last visit left.
    _showPanel = false;
    TogglePanel();
}

void UIShopWindow::TogglePanel() {
    _showPanel = !_showPanel;
    for (Object* panel : _panels) {
        if (panel) panel->SetActive(_showPanel);
    }
    if (_panelShowLable) _panelShowLable->SetActive(_showPanel);
    if (_panelHideLable) _panelHideLable->SetActive(!_showPanel);
}

void UIShopWindow::OnBack() {
    if (auto* control = _control ? _control.Get() : QMFramework::UIControl::Instance().Get()) control->BackAction();
}
