/*
 * Shows a localized message with two ways to close, and leaves the player's answer in a static
 * flag.
 */
#include "screens/meta/UIUnlockedPopup.h"

#include "engine/canvas/Label.h"
#include "engine/content/Localization.h"

using namespace Engine;

REGISTER_TYPE(UIUnlockedPopup);

void UIUnlockedPopup::Describe(Type<UIUnlockedPopup>& type) {
    type.Base<UIPopupWindow>()
        .Field("txtContent", &UIUnlockedPopup::_txtContent)
        .Method("Cancel", &UIUnlockedPopup::Cancel)
        .Method("CheckNow", &UIUnlockedPopup::CheckNow);
}

void UIUnlockedPopup::Show(const std::string& key, CloseCallback closeCallback) {
    // For an empty key the callback is dropped without being called.
    if (key.empty()) return;

    if (_txtContent) _txtContent->SetText(Localization::Text(key));
    UIPopupWindow::Show(std::move(closeCallback));
}

void UIUnlockedPopup::Cancel() {
    // Set before Dismiss, so that a close callback can already read the answer.
    Cancelled = true;
    Dismiss();
}

void UIUnlockedPopup::CheckNow() {
    Cancelled = false;
    Dismiss();
}
