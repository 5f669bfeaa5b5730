/*
 * Holds a scene's list of popups and tells whether one of them is up; empty entries are skipped.
 */
#include "framework/ui/UIPopupManager.h"

namespace QMFramework {

REGISTER_TYPE(UIPopupManager);

void UIPopupManager::Describe(Engine::Type<UIPopupManager>& type) {
    type.Field("popups", &UIPopupManager::_popups);
}

bool UIPopupManager::PopupShowing() const {
    return std::ranges::any_of(_popups, [](const UIPopupWindow* popup) { return popup && popup->Showing(); });
}

}  // namespace QMFramework
