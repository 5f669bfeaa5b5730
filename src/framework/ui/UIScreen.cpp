/*
 * Describes a screen's type, windows and `canBack` flag to the engine; `UIControl` moves between
 * screens by them.
 */
#include "framework/ui/UIScreen.h"

#include "framework/ui/UIWindow.h"

namespace QMFramework {

REGISTER_TYPE(UIScreen);

void UIScreen::Describe(Engine::Type<UIScreen>& type) {
    type.Field("screenType", &UIScreen::_screenType)
        .Field("windows", &UIScreen::_windows)
        .Field("canBack", &UIScreen::_canBack);
}

}  // namespace QMFramework
