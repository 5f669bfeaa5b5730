#pragma once

#include "framework/ui/BaseCell.h"

namespace Engine {
class UIGroup;
class UIImage;
}  // namespace Engine
class ItemData;
class UIWeaponInfoCatagoryToggle;
class WeaponData;

/// A card of the weapon strip: the weapon's picture on the background of its class, a lock until it is owned, a red
/// dot when its chips are complete, and a mark while it is equipped.
class UIWeaponCell : public QMFramework::BaseCell<WeaponData*> {
public:
    static void Describe(Engine::Type<UIWeaponCell>& type);

    Engine::Event<UIWeaponCell&> OnSelected;

    void UpdateContent(WeaponData* weapon) override;
    WeaponData* Weapon() const { return _weapon; }

    void OnClicked() { Select(); }
    void Select();
    void UnSelect();
    /// Fades the card in after a short random pause.
    void StartEffect();

private:
    void OnFirstFrame() override;
    void OnEnable() override;

    void UpdateUI() const;
    void UpdateCurrentMark() const;

    Engine::Ref<Engine::UIImage> _weaponSprite;
    Engine::Ref<Engine::Object> _bgNormal, _bgSpecial, _bgRare;
    Engine::Ref<Engine::Object> _lockedObj, _selectedMask, _currentMask;
    Engine::Ref<Engine::UIGroup> _canvasGroup;
    Engine::Ref<Engine::Object> _catagoryObject, _redDot;
    std::vector<Engine::Ref<UIWeaponInfoCatagoryToggle>> _catagoryToggles;
    Engine::Ref<WeaponData> _weapon;
};
