/*
 * Shows one object's health as text and as a bar fill, both written by one handler that serves the
 * change event and the first display.
 */
#include "match/hud/HUDHealth.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIImage.h"
#include "player/controller/IHealth.h"

using namespace Engine;
using Trivex::IHealth;

REGISTER_TYPE(HUDHealth);

void HUDHealth::Describe(Type<HUDHealth>& type) {
    type.Field("health", &HUDHealth::_health)
        .Field("txtHealth", &HUDHealth::_txtHealth)
        .Field("healthBar", &HUDHealth::_healthBar);
}

IHealth* HUDHealth::Health() const {
    return _health ? _health->Find<IHealth>() : nullptr;
}

void HUDHealth::OnEnable() {
    IHealth* health = Health();
    if (!health) return;

    Listen(health->OnHealthChanged, &HUDHealth::OnHealthChanged);
    // Called by hand so that the present health shows before the first change arrives.
    OnHealthChanged(*health, 0);
}

void HUDHealth::OnHealthChanged(IHealth& health, int /*change*/) {
    if (_txtHealth) _txtHealth->SetText(std::to_string(health.GetHealth()));
    // A maximum of 0 would divide by zero, so the bar then keeps its fill; 30 of 120 fills 0.25.
    if (_healthBar && health.GetMaxHealth() > 0)
        _healthBar->SetFillAmount(static_cast<float>(health.GetHealth()) / static_cast<float>(health.GetMaxHealth()));
}
