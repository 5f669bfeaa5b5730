#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Tweener;
}  // namespace Engine

namespace QMFramework {

class PowerupData;
class UIBuyPowerupPopup;

/// A match's button for one power-up: it shows the charges left, or a plus sign when there are none, and sets the
/// power-up off when it is pressed or its key is; without charges it offers more. An effect of its own may play
/// whenever a charge is spent.
class UIPowerupButton : public Engine::Component {
public:
    static void Describe(Engine::Type<UIPowerupButton>& type);

    PowerupData* Data() const { return _powerupData; }
    int Amount() const;
    bool Disabled() const { return _disabled; }
    void SetDisabled(bool disabled) { _disabled = disabled; }

    void OnPressed();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Refresh();

    Engine::Ref<Engine::Label> _powerupCount;
    Engine::Ref<Engine::Object> _plusObject;
    Engine::Ref<UIBuyPowerupPopup> _buyPopup;
    Engine::Ref<PowerupData> _powerupData;
    std::string _input;  ///< A named button that presses it too, or none.
    Engine::Ref<Engine::Tweener> _activatedEffect;
    bool _disabled = false;
};

}  // namespace QMFramework
