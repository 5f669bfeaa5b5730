#pragma once

#include "framework/ui/UIWindow.h"

namespace QMFramework {
class UIControl;
}

/// The weapon shop's screen. Its panels can be folded away to show the weapon alone, and are out again at each entry.
class UIShopWindow : public QMFramework::UIWindow {
public:
    static void Describe(Engine::Type<UIShopWindow>& type);

    void TogglePanel();
    void OnBack();

private:
    void OnEnable() override;

    Engine::Ref<QMFramework::UIControl> _control;  ///< The menu root when unset.
    std::vector<Engine::Ref<Engine::Object>> _panels;
    Engine::Ref<Engine::Object> _panelShowLable, _panelHideLable;
    bool _showPanel = false;
};
