#pragma once

#include "framework/ui/UIPopupWindow.h"
#include "framework/ui/UIWindow.h"

namespace QMFramework {

/// Switches a scene from one set of windows to the next, and knows which of its popups are on screen.
class UIWindowManager : public Engine::Component {
public:
    using WindowList = std::vector<Engine::Ref<UIWindow>>;
    using PopupList = std::vector<Engine::Ref<UIPopupWindow>>;

    static void Describe(Engine::Type<UIWindowManager>& type);

    Engine::Event<> WillShowPopup, AllPopupDismissed;
    Engine::Event<UIPopupWindow&> OnPopupShown, OnPopupDismissed;

    /// Dismisses all other windows, and shows these, last to first, once those have left.
    void ShowWindows(const WindowList& windows);

    /// The first popup of this type, or null.
    template <class T>
    T* GetPopup() const {
        for (const Engine::Ref<UIPopupWindow>& popup : _popupWindows) {
            if (T* found = popup.As<T>()) return found;
        }
        return nullptr;
    }

    const WindowList& Windows();
    /// The popups that have finished opening and not yet closed, oldest first.
    const PopupList& ActivePopupWindows();

private:
    void OnCreate() override;
    void OnDisable() override { DropPendingWork(); }

    void DropPendingWork();
    void ShowPending();
    void HandleWindowDismissed(UIWindow& window);
    void HandlePopupShown(UIPopupWindow& popup);
    void HandlePopupDismissed(UIPopupWindow& popup);

    WindowList _windows, _extraWindows;
    PopupList _popupWindows;

    WindowList _allWindows;
    WindowList _windowToShow;
    WindowList _windowToDismiss;  ///< Still on their way out.
    PopupList _activePopupWindows;
};

}  // namespace QMFramework
