#pragma once

#include "framework/ui/UIPopupWindow.h"

namespace Engine {
class Label;
}

/// Tells that a feature has opened and offers to go there. How it was last closed stays for the whole run.
class UIUnlockedPopup : public QMFramework::UIPopupWindow {
public:
    static void Describe(Engine::Type<UIUnlockedPopup>& type);

    /// Whether the player chose to carry on rather than to look now.
    static inline bool Cancelled = false;

    using UIPopupWindow::Show;
    /// Nothing for an empty key.
    void Show(const std::string& key, CloseCallback closeCallback);
    void Cancel();
    void CheckNow();

private:
    Engine::Ref<Engine::Label> _txtContent;
};
