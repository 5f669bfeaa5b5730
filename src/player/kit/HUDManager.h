#pragma once

#include "engine/canvas/Label.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/Component.h"
#include "player/controller/IHealth.h"
#include "player/inventory/IInventory.h"
#include "player/weapons/IWeaponReloading.h"

namespace Trivex {

class WeaponID;

/// The parts of a HUD; any of them may be missing.
struct HUDComponents {
    static void Describe(Engine::Type<HUDComponents>& type);
    bool operator==(const HUDComponents&) const = default;

    Engine::Ref<Engine::Object> hudWindow;
    Engine::Ref<Engine::UIImage> healthScrollbar;  ///< Filled by the share of health left.
    Engine::Ref<Engine::Label> healthPoint, bulletCount, clipCount, weaponName;
    Engine::Ref<Engine::UIImage> weaponImage;
    Engine::Ref<Engine::Object> messageWindow;
    Engine::Ref<Engine::Label> message;
};

class IHUDCallbacks {
public:
    virtual void HealthProcessing(int health, int maxHealth) = 0;
    virtual void WeaponProcessing(const std::string& name, Engine::Sprite* weaponSprite) = 0;
    virtual void AmmoProcessing(int bulletCount, int clipCount) = 0;
    virtual void DisplayHUD(bool display) = 0;
    virtual void DisplayMessage(const std::string& message) = 0;
    virtual void HideMessage() = 0;
    virtual const HUDComponents& GetHUDComponents() const = 0;

protected:
    ~IHUDCallbacks() = default;
};

/// A plain HUD of one player: health, the weapon in hand with its rounds, and a message window.
class HUDManager : public Engine::Component, public IHUDCallbacks {
public:
    static void Describe(Engine::Type<HUDManager>& type);

    /// Writes only a health that differs from the last one shown.
    void HealthProcessing(int health, int maxHealth) override;
    void WeaponProcessing(const std::string& name, Engine::Sprite* weaponSprite) override;
    void AmmoProcessing(int bulletCount, int clipCount) override;
    void DisplayHUD(bool display) override;
    void DisplayMessage(const std::string& message) override;
    void HideMessage() override;
    const HUDComponents& GetHUDComponents() const override { return components; }

    void SetComponents(const HUDComponents& value) { components = value; }
    Engine::Object* GetPlayer() const { return player; }
    void SetPlayer(Engine::Object* value) { player = value; }

private:
    void OnCreate() override;
    void OnLateFrame() override;

    void RememberWeapon(WeaponID* weapon);
    /// Blanks the counts for a weapon without rounds of its own, so that the next one writes its counts afresh.
    void HideAmmo();

    static constexpr int NoCount = -1;

    Engine::Ref<Engine::Object> player;
    HUDComponents components;
    Engine::Ref<IInventory> inventory;
    Engine::Ref<IHealth> health;
    Engine::Ref<IWeaponReloading> weaponReloading;
    Engine::Ref<WeaponID> lastWeaponID;
    int lastHealth = 0, lastBulletCount = 0, lastClipCount = 0;
};

}  // namespace Trivex
