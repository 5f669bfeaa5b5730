#pragma once

#include "framework/ui/UIPopupWindow.h"

namespace Engine {
class Label;
}

/// Shows the address of a page that the device could not open, so that the player can visit it elsewhere; it can copy
/// the address. The menu root opens it whenever the shell says that a page did not open.
class UILinkPopup : public QMFramework::UIPopupWindow {
public:
    static void Describe(Engine::Type<UILinkPopup>& type);

    void ShowAddress(const std::string& address);
    void OnCopy();

private:
    Engine::Ref<Engine::Label> _address;
    Engine::Ref<Engine::Object> _copied;  ///< Shown once the address is on the clipboard.
};
