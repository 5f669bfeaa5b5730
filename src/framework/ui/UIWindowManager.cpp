/*
 * Switches windows in two steps: `ShowWindows` stores the wanted windows and dismisses the others,
 * and `ShowPending` opens the stored ones as soon as no dismissal is awaited. Each awaited window
 * reports back through `HandleWindowDismissed`, which tries `ShowPending` again. Popups take a
 * separate path: their events are subscribed once in `OnCreate`, keep the active list up to date
 * and are passed on as the manager's own.
 */
#include "framework/ui/UIWindowManager.h"

using namespace Engine;

namespace QMFramework {
namespace {

template <class T>
bool Contains(const std::vector<Ref<T>>& list, const T* entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

}  // namespace

REGISTER_TYPE(UIWindowManager);

void UIWindowManager::Describe(Type<UIWindowManager>& type) {
    type.Field("windows", &UIWindowManager::_windows)
        .Field("extraWindows", &UIWindowManager::_extraWindows)
        .Field("popupWindows", &UIWindowManager::_popupWindows)
        .Readout("activePopupWindows", &UIWindowManager::_activePopupWindows);
}

void UIWindowManager::ShowWindows(const WindowList& windows) {
    // A new switch replaces the one in progress. A window still leaving from the old switch counts
    // as showing, so the loop below finds it and awaits it again.
    DropPendingWork();
    _windowToShow = windows;

    for (UIWindow* window : Windows()) {
        if (!window || !window->Showing() || Contains(windows, window)) continue;

        window->Dismiss();
        // A window that hid during the call has already raised its event; awaiting it would hold
        // the new windows back for good.
        if (!window->Showing() || !window->WillTweenOnDismiss()) continue;

        _windowToDismiss.push_back(window);
        window->OnDismissed.Subscribe(this, &UIWindowManager::HandleWindowDismissed);
    }
    ShowPending();
}

const UIWindowManager::WindowList& UIWindowManager::Windows() {
    // The joined list is built on first use and kept, so later changes to either source list do
    // not reach it.
    if (_allWindows.empty()) {
        _allWindows = _windows;
        _allWindows.insert(_allWindows.end(), _extraWindows.begin(), _extraWindows.end());
    }
    return _allWindows;
}

const UIWindowManager::PopupList& UIWindowManager::ActivePopupWindows() {
    std::erase(_activePopupWindows, nullptr);
    return _activePopupWindows;
}

void UIWindowManager::OnCreate() {
    for (UIPopupWindow* popup : _popupWindows) {
        if (!popup) continue;

        popup->OnWillShow.Subscribe(this, [this] { WillShowPopup.Raise(); });
        popup->OnShown.Subscribe(this, &UIWindowManager::HandlePopupShown);
        popup->OnDismissed.Subscribe(this, &UIWindowManager::HandlePopupDismissed);
    }
}

void UIWindowManager::DropPendingWork() {
    _windowToShow.clear();
    for (UIWindow* window : std::exchange(_windowToDismiss, {})) {
        if (window) window->OnDismissed.Unsubscribe(this);
    }
}

void UIWindowManager::ShowPending() {
    // One at a time, because showing a window may start the next switch.
    while (_windowToDismiss.empty() && !_windowToShow.empty()) {
        // Taken from the back: for A, B, C the order is C, B, A.
        UIWindow* window = _windowToShow.back();
        _windowToShow.pop_back();
        if (window) window->Show();
    }
}

void UIWindowManager::HandleWindowDismissed(UIWindow& window) {
    window.OnDismissed.Unsubscribe(this);
    // Windows destroyed while leaving are dropped too, since they would otherwise keep the list
    // from ever becoming empty.
    std::erase_if(_windowToDismiss, [&](const UIWindow* awaited) { return !awaited || awaited == &window; });
    ShowPending();
}

void UIWindowManager::HandlePopupShown(UIPopupWindow& popup) {
    if (!Contains(_activePopupWindows, &popup)) _activePopupWindows.push_back(&popup);
    OnPopupShown.Raise(popup);
}

void UIWindowManager::HandlePopupDismissed(UIPopupWindow& popup) {
    std::erase(_activePopupWindows, &popup);
    OnPopupDismissed.Raise(popup);
    // The accessor first removes destroyed popups, so one of those cannot hold back the final
    // event.
    if (ActivePopupWindows().empty()) AllPopupDismissed.Raise();
}

}  // namespace QMFramework
