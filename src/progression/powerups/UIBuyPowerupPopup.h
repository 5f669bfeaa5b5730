#pragma once

#include "framework/audio/AudioClipInfo.h"
#include "framework/ui/UIPopupWindow.h"

namespace Engine {
class Label;
class UIImage;
}  // namespace Engine
class UIStoreItemPack;

namespace QMFramework {

class PowerupData;

/// Sells more charges of a power-up in the match, for coins or a video; the charges bought fly to its button.
class UIBuyPowerupPopup : public UIPopupWindow {
public:
    using Callback = std::function<void()>;

    static void Describe(Engine::Type<UIBuyPowerupPopup>& type);

    using UIPopupWindow::Show;
    /// `callback` runs when the popup closes. `flightTarget` is where the charges bought fly to, or none.
    void Show(PowerupData* powerup, Callback callback, Engine::Object* flightTarget);
    /// Without a power-up the popup goes at once.
    void Refresh();

    void OnVideoButtonClick();
    void OnBuySoftCurrency();
    void OnBuyComplete(int result);

    PowerupData* Powerup() const { return _powerup; }

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Sends a copy of the icon to the flight target for each charge, then closes.
    void CompleteAnimation(int count);

    Engine::Ref<Engine::Label> _txtName, _txtDesc;
    Engine::Ref<Engine::UIImage> _imgIcon;
    Engine::Ref<UIStoreItemPack> _storeItemPack;
    Engine::Ref<Engine::Object> _videoButton;
    AudioClipInfo _landedClip;

    Engine::Ref<PowerupData> _powerup;
    Engine::Ref<Engine::Object> _buttonTransform;
};

}  // namespace QMFramework
