/*
 * Shows one power-up's charges, and turns presses and key strokes into uses or a purchase offer.
 * The label and plus sign follow AmountChanged, while the interactable state is polled each frame,
 * since what CanUse looks at, such as health, can change without an event reaching this button. A
 * press with charges goes through PowerupManager; one without opens the popup, with this object as
 * the flight target.
 */
#include "progression/powerups/UIPowerupButton.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Control.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweener.h"
#include "progression/powerups/PowerupData.h"
#include "progression/powerups/PowerupManager.h"
#include "progression/powerups/UIBuyPowerupPopup.h"

using namespace Engine;

namespace QMFramework {

REGISTER_TYPE(UIPowerupButton);

void UIPowerupButton::Describe(Type<UIPowerupButton>& type) {
    type.Field("powerupCount", &UIPowerupButton::_powerupCount)
        .Field("plusObject", &UIPowerupButton::_plusObject)
        .Field("buyPopup", &UIPowerupButton::_buyPopup)
        .Field("powerupData", &UIPowerupButton::_powerupData)
        .Field("input", &UIPowerupButton::_input)
        .Field("activatedEffect", &UIPowerupButton::_activatedEffect)
        .Field("disabled", &UIPowerupButton::_disabled)
        .Readout("Amount", &UIPowerupButton::Amount)
        .Method("OnPressed", &UIPowerupButton::OnPressed);
}

int UIPowerupButton::Amount() const {
    return _powerupData ? _powerupData->Amount() : 0;
}

void UIPowerupButton::OnFirstFrame() {
    if (!_powerupData) return;

    _powerupData->AmountChanged.Subscribe(this, [this](int, int) { Refresh(); });
    // Activated is raised for a spent charge, not for a press, so a refused use plays no effect.
    _powerupData->Activated.Subscribe(this, [this] {
        if (_activatedEffect) _activatedEffect->Restart();
    });
    Refresh();
}

void UIPowerupButton::OnFrame() {
    // Without charges it offers to buy some, so only a charge that would be wasted greys it.
    const bool usable = Amount() <= 0 || !_powerupData || _powerupData->CanUse();
    // Setting the state only on a difference avoids touching the control every frame.
    if (auto* button = Find<Control>(); button && button->IsInteractable() != usable) button->SetInteractable(usable);

    // Keys wait while the game stands, as the button does under the pause window.
    if (!_input.empty() && Time::Scale() > 0 && Input::WasPressed(_input)) OnPressed();
}

void UIPowerupButton::Refresh() {
    const int amount = Amount();
    if (_plusObject) _plusObject->SetActive(amount <= 0);
    if (!_powerupCount) return;

    _powerupCount->Owner().SetActive(amount > 0);
    // With no charges the hidden label keeps its old text.
    if (amount > 0) _powerupCount->SetText(std::to_string(amount));
}

void UIPowerupButton::OnPressed() {
    // SetDisabled takes effect here, for presses and keys alike; it does not grey the button.
    if (_disabled) return;
    if (Amount() <= 0) {
        if (_buyPopup) _buyPopup->Show(_powerupData, nullptr, &Owner());
        return;
    }
    if (PowerupManager* manager = PowerupManager::Instance()) manager->ActivatePowerup(_powerupData);
}

}  // namespace QMFramework
