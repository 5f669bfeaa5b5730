#pragma once

#include "framework/ui/UIPopupWindow.h"

/// A menu popup around one rectangle: an ad when one is loaded, else a promotion of the makers' own apps. With
/// neither it closes at once.
class UISplashAdPopupWindow : public QMFramework::UIPopupWindow {
public:
    static void Describe(Engine::Type<UISplashAdPopupWindow>& type);

    /// Whether there is anything to show in it.
    static bool HasContent();

    using UIPopupWindow::Show;
    void Show(CloseCallback closeCallback) override;
    void Close();

private:
    void OnFrame() override;
    void OnDisable() override;
    static void HideBanners();
};

/// The more-games button: an ad where one may be shown, and otherwise the makers' page in the store.
class UIMoreGame : public Engine::Component {
public:
    static void Describe(Engine::Type<UIMoreGame>& type);

    void OnMoreClicked();
};
