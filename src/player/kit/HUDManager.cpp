/*
 * Polls one player's inventory and health in each late frame and writes what it finds to the HUD's
 * labels and images. `OnCreate` looks the two sources up, and `RememberWeapon` keeps the reloading
 * part of the weapon in hand, so that the model is searched only when the weapon changes. Health
 * and ammunition are written only when they differ from the last values kept here, while the
 * weapon's name is set each frame.
 */
#include "player/kit/HUDManager.h"

#include "engine/core/Random.h"
#include "player/inventory/WeaponID.h"

using namespace Engine;

namespace Trivex {

REGISTER_TYPE(HUDManager);

void HUDComponents::Describe(Type<HUDComponents>& type) {
    type.Field("hudWindow", &HUDComponents::hudWindow)
        .Field("healthScrollbar", &HUDComponents::healthScrollbar)
        .Field("healthPoint", &HUDComponents::healthPoint)
        .Field("bulletCount", &HUDComponents::bulletCount)
        .Field("clipCount", &HUDComponents::clipCount)
        .Field("weaponName", &HUDComponents::weaponName)
        .Field("weaponImage", &HUDComponents::weaponImage)
        .Field("messageWindow", &HUDComponents::messageWindow)
        .Field("message", &HUDComponents::message);
}

void HUDManager::Describe(Type<HUDManager>& type) {
    type.Field("player", &HUDManager::player)
        .Field("components", &HUDManager::components)
        .Readout("lastHealth", &HUDManager::lastHealth)
        .Readout("lastBulletCount", &HUDManager::lastBulletCount)
        .Readout("lastClipCount", &HUDManager::lastClipCount);
}

// The player has to be set before this runs, because its inventory and health are looked up only
// here.
void HUDManager::OnCreate() {
    if (!player) return;

    inventory = player->Find<IInventory>();
    health = player->Find<IHealth>();
    if (inventory) RememberWeapon(inventory->GetActiveWeaponID());
}

// Uses `inventory` unchecked, so callers test it first. With no model or no reloading part the
// cached pointer becomes null, which later leads to `HideAmmo`.
void HUDManager::RememberWeapon(WeaponID* weapon) {
    lastWeaponID = weapon;
    Object* model = inventory->GetWeapon(weapon);
    weaponReloading = model ? model->Find<IWeaponReloading>() : nullptr;
}

void HUDManager::OnLateFrame() {
    if (inventory) {
        WeaponID* active = inventory->GetActiveWeaponID();
        // Compared by id, so two assets of the same weapon are no change.
        if (!WeaponID::Equals(active, lastWeaponID)) RememberWeapon(active);

        if (lastWeaponID) {
            WeaponProcessing(lastWeaponID->LocalizedDisplayName(), lastWeaponID->GetImage());
            if (weaponReloading) {
                AmmoProcessing(weaponReloading->GetBulletCount(), weaponReloading->GetClipCount());
            } else {
                HideAmmo();
            }
        } else {
            WeaponProcessing("Empty", nullptr);
            AmmoProcessing(0, 0);
        }
    }
    // Stands outside the inventory branch, so a player without an inventory still gets a health
    // display.
    if (health) HealthProcessing(health->GetHealth(), health->GetMaxHealth());
}

void HUDManager::HealthProcessing(int value, int maxHealth) {
    if (value == lastHealth) return;

    if (components.healthPoint) components.healthPoint->SetText(std::to_string(value) + "%");
    if (components.healthScrollbar) {
        // The casts avoid integer division: 45 of 60 gives 0.75, not 0. A maximum of 0 gives an
        // empty bar instead of a division by zero, and 120 of 100 is clamped to a full one.
        const float share = maxHealth > 0 ? static_cast<float>(value) / static_cast<float>(maxHealth) : 0;
        components.healthScrollbar->SetFillAmount(Math::Clamp01(share));
    }
    lastHealth = value;
}

void HUDManager::WeaponProcessing(const std::string& name, Sprite* weaponSprite) {
    if (components.weaponName) {
        components.weaponName->SetText(name.empty() ? "UnNamed Weapon: " + std::to_string(Random::Range(0, 99)) : name);
    }
    if (weaponSprite && components.weaponImage) components.weaponImage->SetSprite(weaponSprite);
}

void HUDManager::AmmoProcessing(int bullets, int clips) {
    // `std::exchange` stores the new count and returns the old one, so the count is remembered
    // even when its label is missing. Going from 30 to 29 bullets with 3 clips left rewrites the
    // bullet label alone.
    if (bullets != std::exchange(lastBulletCount, bullets) && components.bulletCount)
        components.bulletCount->SetText(std::to_string(bullets));
    if (clips != std::exchange(lastClipCount, clips) && components.clipCount)
        components.clipCount->SetText(std::to_string(clips));
}

void HUDManager::HideAmmo() {
    // A knife or a grenade has no rounds to count, and "0" would read as a weapon that cannot be used.
    if (lastBulletCount == NoCount && lastClipCount == NoCount) return;

    if (components.bulletCount) components.bulletCount->SetText({});
    if (components.clipCount) components.clipCount->SetText({});
    // A weapon with 0 rounds drawn next differs from -1, so its "0" is written.
    lastBulletCount = lastClipCount = NoCount;
}

void HUDManager::DisplayHUD(bool display) {
    if (components.hudWindow) components.hudWindow->SetActive(display);
}

void HUDManager::DisplayMessage(const std::string& text) {
    // Without a label the window stays closed too, as it would open with nothing to say.
    if (!components.message) return;

    components.message->SetText(text);
    if (components.messageWindow) components.messageWindow->SetActive(true);
}

void HUDManager::HideMessage() {
    if (components.message) components.message->SetText({});
    if (components.messageWindow) components.messageWindow->SetActive(false);
}

}  // namespace Trivex
