#pragma once

#include <array>
#include <optional>

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class UIImage;
}  // namespace Engine
namespace Trivex {
class IWeaponReloading;
class SimpleInventoryMobile;
class WeaponID;
}  // namespace Trivex

enum class WeaponSlotType { Primary, Secondary };

/// One of the two weapons carried: its picture and rounds, a mark while it is in hand, and a tap to take it up.
class UIHUDWeaponSlot : public Engine::Component {
public:
    static void Describe(Engine::Type<UIHUDWeaponSlot>& type);

    void OnSlotClick();
    bool IsCurrent() const { return _current; }

private:
    void OnEnable() override;
    void OnFrame() override;

    void OnWeaponChanged();
    void UpdateUI();
    void UpdateClip();

    WeaponSlotType _slotType = WeaponSlotType::Primary;
    Engine::Ref<Trivex::SimpleInventoryMobile> _inventory;  ///< The body's, when none is set.
    Engine::Ref<Engine::Object> _selected;
    Engine::Ref<Engine::UIImage> _weaponIcon;
    Engine::Ref<Engine::Label> _txtWeaponName, _txtCurrentBullet, _txtMaxBullet;

    Engine::Ref<Trivex::WeaponID> _weapon;
    Engine::Ref<Trivex::IWeaponReloading> _weaponReloading;
    /// Whether the magazine is known, the rounds in it and those left, as the labels show them.
    std::optional<std::array<int, 3>> _shownClip;
    bool _current = false;
};
