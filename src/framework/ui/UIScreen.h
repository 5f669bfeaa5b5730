#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/UIScreenType.h"

namespace QMFramework {

class UIWindow;

/// One screen of the menus: the windows that are shown together.
class UIScreen : public Engine::Component {
public:
    static void Describe(Engine::Type<UIScreen>& type);

    UIScreenType ScreenType() const { return _screenType; }
    const std::vector<Engine::Ref<UIWindow>>& Windows() const { return _windows; }
    /// Whether going back can return to it.
    bool CanBack() const { return _canBack; }

private:
    UIScreenType _screenType = UIScreenType::Home;
    std::vector<Engine::Ref<UIWindow>> _windows;
    bool _canBack = true;
};

}  // namespace QMFramework
