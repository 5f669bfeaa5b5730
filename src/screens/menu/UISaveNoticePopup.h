#pragma once

#include "framework/ui/UIPopupWindow.h"

namespace Engine {
class Label;
}

/// Tells the player, once each, what became of their save: that a damaged one was kept aside, that it cannot be
/// read, or that saving fails. The home shows it; it waits for its own dismissal before it tells the next.
class UISaveNoticePopup : public QMFramework::UIPopupWindow {
public:
    static void Describe(Engine::Type<UISaveNoticePopup>& type);

    /// Shows the oldest notice not yet told, unless one is showing.
    void ShowNext();

private:
    Engine::Ref<Engine::Label> _title, _message;
};
