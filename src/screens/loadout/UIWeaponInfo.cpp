/*
 * Shows a weapon's title, stats, category and mods through small components that each paint one
 * part. UIWeaponInfo::Set stores the weapon, and UpdateUI passes its data down to the bars, the
 * category marks and the mod rows. Texts and marks change at once, while a bar only receives a new
 * target and approaches it in OnFrame. Missing widgets are skipped, so a layout may leave some of
 * them out.
 */
#include "screens/loadout/UIWeaponInfo.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIImage.h"
#include "engine/content/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"

using namespace Engine;

REGISTER_TYPE(UIWeaponInfoCatagoryToggle);
REGISTER_TYPE(UIWeaponInfoCatagory);
REGISTER_TYPE(UIWeaponInfoSlider);
REGISTER_TYPE(UIWeaponInfoModItem);
REGISTER_TYPE(UIWeaponInfo);

namespace {

// Fill difference below which a bar counts as arrived and is no longer written each frame.
constexpr float SettledFill = 0.001f;

}  // namespace

void UIWeaponInfoCatagoryToggle::Describe(Type<UIWeaponInfoCatagoryToggle>& type) {
    type.Field("catagory", &UIWeaponInfoCatagoryToggle::_catagory)
        .Field("checkmark", &UIWeaponInfoCatagoryToggle::_checkmark);
}

void UIWeaponInfoCatagoryToggle::Set(WeaponCatagory catagory) const {
    if (!_checkmark) return;

    const bool lit = catagory == _catagory;
    _checkmark->SetActive(lit);
    // Sent on every Set that matches, even when the mark was lit before, so a repaint of the same
    // weapon replays the effect.
    if (lit) _checkmark->Send("StartEffect");
}

void UIWeaponInfoCatagory::Describe(Type<UIWeaponInfoCatagory>& type) {
    type.Field("toggle", &UIWeaponInfoCatagory::_toggle)
        .Field("catagoryText", &UIWeaponInfoCatagory::_catagoryText)
        .Method("Set", &UIWeaponInfoCatagory::Set);
}

void UIWeaponInfoCatagory::Set(WeaponCatagory catagory) const {
    for (const UIWeaponInfoCatagoryToggle* toggle : _toggle) {
        if (toggle) toggle->Set(catagory);
    }
    // The enum value's name serves as the localization key, so renaming a category in code also
    // changes the text that is looked up.
    if (_catagoryText) _catagoryText->SetText(Localization::Text(EnumName(catagory)));
}

void UIWeaponInfoSlider::Describe(Type<UIWeaponInfoSlider>& type) {
    type.Field("paramType", &UIWeaponInfoSlider::_paramType)
        .Field("slider", &UIWeaponInfoSlider::_slider)
        .Field("value", &UIWeaponInfoSlider::_value)
        .Field("lessIsBetter", &UIWeaponInfoSlider::_lessIsBetter)
        .Field("valueString", &UIWeaponInfoSlider::_valueString)
        .Field("speed", &UIWeaponInfoSlider::_speed)
        .Readout("targetValue", &UIWeaponInfoSlider::_targetValue);
}

// Computes the bar's target and writes the number. A value of 30 with a most of 120 gives 0.25.
// With _lessIsBetter the ratio is turned over, so a value of 4 against a most of 2 gives 0.5, and
// a smaller value fills more of the bar.
void UIWeaponInfoSlider::Set(const IParams& stats) {
    const float value = stats.GetValue(_paramType).AsFloat(), most = stats.GetMaxValue(_paramType).AsFloat();
    // A stat of nothing, or a table without a most, shows an empty bar rather than a division by zero.
    const float numerator = _lessIsBetter ? most : value, denominator = _lessIsBetter ? value : most;
    _targetValue = denominator != 0 ? numerator / denominator : 0;
    if (_value) _value->SetText(_valueString.empty() ? FormatNumber(value) : Format(_valueString, value));
}

void UIWeaponInfoSlider::OnFrame() {
    if (!_slider || std::abs(_slider->FillAmount() - _targetValue) < SettledFill) return;

    // Covers a share of the remaining gap each frame, so the bar slows down as it nears the
    // target. At speed 5 and a frame of 0.02 seconds the share is 0.1: from 0 towards 0.5 the
    // first step is 0.05. The clamp keeps a long frame from overshooting.
    _slider->SetFillAmount(Math::Lerp(_slider->FillAmount(), _targetValue, Math::Clamp01(Time::Delta() * _speed)));
}

void UIWeaponInfoModItem::Describe(Type<UIWeaponInfoModItem>& type) {
    type.Field("modTitleText", &UIWeaponInfoModItem::_modTitleText)
        .Field("modValueText", &UIWeaponInfoModItem::_modValueText)
        .Field("modValueString", &UIWeaponInfoModItem::_modValueString)
        .Field("normalColor", &UIWeaponInfoModItem::_normalColor)
        .Field("postiveColor", &UIWeaponInfoModItem::_postiveColor)
        .Field("negtiveColor", &UIWeaponInfoModItem::_negtiveColor);
}

// The entry is read during the call and not kept, so the caller may pass a pointer into a vector.
// An entry without a mod hides the row just as null does.
void UIWeaponInfoModItem::Set(const ModItem* entry) const {
    const bool shown = entry && entry->Mod();
    Owner().SetActive(shown);
    if (!shown) return;

    if (_modTitleText) _modTitleText->SetText(entry->Mod()->Title());
    if (!_modValueText) return;

    const float multiplier = entry->Multiply();
    // Zero has neither a gain nor a loss to show, so it gets a dash in the normal colour and no
    // percent sign.
    if (multiplier == 0) {
        _modValueText->SetText("-");
        _modValueText->SetColor(_normalColor);
        return;
    }
    // The multiplier is a fraction: 0.25 is formatted as 25 and takes _postiveColor, -0.25 as -25
    // with _negtiveColor.
    _modValueText->SetText(FormatNumber(multiplier * 100, _modValueString) + "%");
    _modValueText->SetColor(multiplier > 0 ? _postiveColor : _negtiveColor);
}

void UIWeaponInfo::Describe(Type<UIWeaponInfo>& type) {
    type.Field("titleText", &UIWeaponInfo::_titleText)
        .Field("weaponParams", &UIWeaponInfo::_weaponParams)
        .Field("catagory", &UIWeaponInfo::_catagory)
        .Field("modItems", &UIWeaponInfo::_modItems);
}

void UIWeaponInfo::Set(WeaponData* weapon) {
    _data = weapon;
    UpdateUI();
}

void UIWeaponInfo::UpdateUI() const {
    // Setting null leaves the last weapon's details on display.
    if (!_data) return;

    if (_titleText) _titleText->SetText(_data->Title());
    for (UIWeaponInfoSlider* bar : _weaponParams) {
        if (bar) bar->Set(_data->Params());
    }
    if (_catagory) _catagory->Set(_data->Catagory());
    const std::vector<ModItem>& mods = _data->ModItems();
    for (std::size_t index = 0; index < _modItems.size(); ++index) {
        // Rows past the last mod get null and hide themselves: with three rows and one mod, rows 1
        // and 2 go dark. Mods beyond the number of rows are not shown.
        if (_modItems[index]) _modItems[index]->Set(index < mods.size() ? &mods[index] : nullptr);
    }
}
