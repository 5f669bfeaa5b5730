#pragma once

#include "framework/ui/UIPopupWindow.h"

/// A modal wait: while the shell is busy, and while a rewarded video plays, when it also has a close button.
class UIProcessingPopup : public QMFramework::UIPopupWindow {
public:
    static void Describe(Engine::Type<UIProcessingPopup>& type);

    using UIPopupWindow::Show;
    void Show(bool showCloseBtn);

private:
    void OnDisable() override;

    Engine::Ref<Engine::Object> _closeBtn;
};

/// Shows the processing popup from the shell's loading events and the ads' video events.
class UIProcessing : public Engine::Component {
public:
    static void Describe(Engine::Type<UIProcessing>& type);

private:
    void OnEnable() override;

    void Show(bool withClose) const;
    void Dismiss() const;

    Engine::Ref<UIProcessingPopup> _processingPopup;
};
