#pragma once

#include "engine/scene/Component.h"
#include "progression/items/WeaponData.h"

namespace Engine {
class Label;
class UIImage;
}  // namespace Engine

/// One category mark: lit for its own category.
class UIWeaponInfoCatagoryToggle : public Engine::Component {
public:
    static void Describe(Engine::Type<UIWeaponInfoCatagoryToggle>& type);

    void Set(WeaponCatagory catagory) const;

private:
    WeaponCatagory _catagory = WeaponCatagory::Pistol;
    Engine::Ref<Engine::Object> _checkmark;
};

/// The marks of all categories, and the name of the one that a weapon is of.
class UIWeaponInfoCatagory : public Engine::Component {
public:
    static void Describe(Engine::Type<UIWeaponInfoCatagory>& type);

    void Set(WeaponCatagory catagory) const;

private:
    std::vector<Engine::Ref<UIWeaponInfoCatagoryToggle>> _toggle;
    Engine::Ref<Engine::Label> _catagoryText;
};

/// One stat as a bar that glides to its share of the most that any weapon has.
class UIWeaponInfoSlider : public Engine::Component {
public:
    static void Describe(Engine::Type<UIWeaponInfoSlider>& type);

    void Set(const IParams& stats);
    float TargetValue() const { return _targetValue; }

private:
    void OnFrame() override;

    Param _paramType = Param::Damage;
    Engine::Ref<Engine::UIImage> _slider;
    Engine::Ref<Engine::Label> _value;
    bool _lessIsBetter = false;
    std::string _valueString;  ///< With {0} for the value; the plain number when empty.
    float _speed = 5;
    float _targetValue = 0;
};

/// One mod of a weapon, with how much it adds or takes away.
class UIWeaponInfoModItem : public Engine::Component {
public:
    static void Describe(Engine::Type<UIWeaponInfoModItem>& type);

    /// Hides the row for none.
    void Set(const ModItem* entry) const;

private:
    Engine::Ref<Engine::Label> _modTitleText, _modValueText;
    std::string _modValueString = "0";  ///< The number style of the percentage.
    Engine::Color _normalColor = Engine::Colors::White, _postiveColor = Engine::Colors::White,
                  _negtiveColor = Engine::Colors::White;
};

/// The selected weapon's name, category, base stats and mods.
class UIWeaponInfo : public Engine::Component {
public:
    static void Describe(Engine::Type<UIWeaponInfo>& type);

    void Set(WeaponData* weapon);

private:
    void UpdateUI() const;

    Engine::Ref<Engine::Label> _titleText;
    std::vector<Engine::Ref<UIWeaponInfoSlider>> _weaponParams;
    Engine::Ref<UIWeaponInfoCatagory> _catagory;
    std::vector<Engine::Ref<UIWeaponInfoModItem>> _modItems;
    Engine::Ref<WeaponData> _data;
};
