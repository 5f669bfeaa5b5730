#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class UIImage;
}  // namespace Engine

class WeaponData;

/// A row that names a weapon and shows its picture, and whether it is on trial. A tap on an owned or trial weapon
/// reports it.
class UISelectWeaponItem : public Engine::Component {
public:
    using Callback = std::function<void(WeaponData&)>;

    static void Describe(Engine::Type<UISelectWeaponItem>& type);

    WeaponData* Data() const { return _data; }
    void Set(WeaponData* weapon, Callback onClicked);
    void UpdateUI();
    void OnClicked();

private:
    Engine::Ref<Engine::UIImage> _weaponSprite;
    Engine::Ref<Engine::Label> _weaponName;
    Engine::Ref<Engine::Object> _trailObj;
    Engine::Ref<WeaponData> _data;
    Callback _onClicked;
};

/// The player's weapons, owned ones first and then the others, each in catalogue order. Made anew at each entry.
class UIPlayerInfoWeapons : public Engine::Component {
public:
    static void Describe(Engine::Type<UIPlayerInfoWeapons>& type);

    const std::vector<Engine::Ref<UISelectWeaponItem>>& Items() const { return _items; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Add(WeaponData& weapon, const UISelectWeaponItem& itemTemplate);

    Engine::Ref<Engine::Object> _content;
    Engine::Ref<UISelectWeaponItem> _ownedItemTemplate, _notOwendItemTemplate;
    std::vector<Engine::Ref<UISelectWeaponItem>> _items;
};
