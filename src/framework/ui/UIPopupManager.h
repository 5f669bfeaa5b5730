#pragma once

#include "framework/ui/UIPopupWindow.h"

namespace QMFramework {

/// The popups of a scene that has no window manager.
class UIPopupManager : public Engine::Component {
public:
    static void Describe(Engine::Type<UIPopupManager>& type);

    bool PopupShowing() const;

    /// Shows every popup of this type.
    template <class T>
    void ShowPopup() const {
        for (const Engine::Ref<UIPopupWindow>& popup : _popups) {
            if (popup.As<T>()) popup->Show();
        }
    }

private:
    std::vector<Engine::Ref<UIPopupWindow>> _popups;
};

}  // namespace QMFramework
