#pragma once

#include "framework/ui/UIPopupWindow.h"

namespace Engine {
class Label;
class UIImage;
}  // namespace Engine

class UIWeaponInfoSlider;
class WeaponData;

/// Lends the offered weapon for one mission for a video. It can be closed only after a few seconds.
class UIWeaponTryPopup : public QMFramework::UIPopupWindow {
public:
    static void Describe(Engine::Type<UIWeaponTryPopup>& type);

    using UIPopupWindow::Dismiss;
    using UIPopupWindow::Show;
    /// Closes at once when there is nothing to offer.
    void Show(CloseCallback closeCallback) override;
    /// Also cancels the close button's delayed appearance.
    void Dismiss(bool instant) override;
    void TryNow();
    void DelayDisplayX();

    WeaponData* Weapon() const { return weapon; }

private:
    Engine::Sequence DisplayXLater();
    void Refresh();

    Engine::Ref<Engine::Label> weaponTitle;
    Engine::Ref<Engine::UIImage> weaponIcon;
    std::vector<Engine::Ref<UIWeaponInfoSlider>> weaponParams;
    Engine::Ref<Engine::Object> closeX;
    Engine::Ref<WeaponData> weapon;
};
