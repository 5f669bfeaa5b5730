/*
 * Puts an address in the label before the window is shown, and copies whatever that label then
 * holds, so the label is the only place the address is kept; each opening clears the copied mark.
 */
#include "screens/menu/UILinkPopup.h"

#include "engine/canvas/Label.h"
#include "engine/sdl/Clipboard.h"

using namespace Engine;

REGISTER_TYPE(UILinkPopup);

void UILinkPopup::Describe(Type<UILinkPopup>& type) {
    type.Base<UIPopupWindow>()
        .Field("address", &UILinkPopup::_address)
        .Field("copied", &UILinkPopup::_copied)
        .Method("OnCopy", &UILinkPopup::OnCopy);
}

void UILinkPopup::ShowAddress(const std::string& address) {
    if (_address) _address->SetText(address);
    if (_copied) _copied->SetActive(false);
    Show();
}

void UILinkPopup::OnCopy() {
    if (_address) Clipboard::SetText(_address->Text());
    if (_copied) _copied->SetActive(true);
}
