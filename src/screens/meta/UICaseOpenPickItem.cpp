/*
 * Fills one card from a pack entry and, for weapon chips, animates a bar over the chips just
 * gained. Set draws the texts and the picture and works out the bar's two ends, so it has to run
 * before StartEffect, which fades the bar's group in and then starts Fill.
 */
#include "screens/meta/UICaseOpenPickItem.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIGroup.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "progression/items/WeaponData.h"
#include "progression/store/PackItem.h"

using namespace Engine;

REGISTER_TYPE(UICaseOpenPickItem);

void UICaseOpenPickItem::Describe(Type<UICaseOpenPickItem>& type) {
    type.Field("txtTitle", &UICaseOpenPickItem::_txtTitle)
        .Field("icon", &UICaseOpenPickItem::_icon)
        .Field("txtAmount", &UICaseOpenPickItem::_txtAmount)
        .Field("sliderObject", &UICaseOpenPickItem::_sliderObject)
        .Field("slider", &UICaseOpenPickItem::_slider)
        .Field("slider2", &UICaseOpenPickItem::_slider2)
        .Field("sliderGroup", &UICaseOpenPickItem::_sliderGroup)
        .Field("lerpStartDelay", &UICaseOpenPickItem::_lerpStartDelay)
        .Field("lerpDuration", &UICaseOpenPickItem::_lerpDuration)
        .Readout("sliderFrom", &UICaseOpenPickItem::_sliderFrom)
        .Readout("sliderTo", &UICaseOpenPickItem::_sliderTo);
}

void UICaseOpenPickItem::Join(const PackItem& entry) {
    if (entry.Item() != _item) return;
    // Set replaces the amount instead of adding to it, so the sum is made here; going through Set
    // also moves the bar's start back to cover all the finds.
    Set(PackItem(_item, _amount + entry.Amount()));
}

void UICaseOpenPickItem::Set(const PackItem& entry) {
    _item = entry.Item();
    _amount = entry.Amount();
    if (_txtTitle) _txtTitle->SetText(entry.Item()->Title());
    if (_txtAmount) _txtAmount->SetText(std::to_string(_amount));

    if (const auto* weapon = dynamic_cast<const WeaponData*>(entry.Item()); weapon && _icon) {
        _icon->SetSprite(weapon->Thumbnail());
    }
    const auto* chips = dynamic_cast<const WeaponChipData*>(entry.Item());
    if (!chips) return;

    if (_icon) _icon->SetSprite(chips->Icon());
    if (!_sliderObject) return;

    const int held = chips->Amount(), most = chips->MaxQuantity();
    _sliderObject->SetActive(true);
    // The share of the maximum held now, such as 30 of 120 for 0.25; a maximum of zero gives an
    // empty bar instead of a division by zero.
    if (_slider) _slider->SetFillAmount(most > 0 ? static_cast<float>(held) / static_cast<float>(most) : 0);
    // The held count is taken to include the new chips already, so the start is found by
    // subtraction: 30 held with 8 new runs from 22 to 30.
    _sliderFrom = held - _amount;
    _sliderTo = held;
    if (_slider2) {
        _slider2->SetRange(0, static_cast<float>(most));
        _slider2->SetValueSilently(static_cast<float>(_sliderFrom));
    }
}

void UICaseOpenPickItem::StartEffect() {
    // The fill starts from the end of the fade, so a card without a group gets neither.
    if (!_sliderGroup) return;

    Tweens::Fade(*_sliderGroup, 1, _lerpStartDelay).OnDone(this, [this] { Start(Fill()); }).Play();
}

Sequence UICaseOpenPickItem::Fill() {
    // A duration of zero skips the loop, and with it the division by that duration.
    for (float elapsed = 0; elapsed < _lerpDuration; elapsed += Time::Delta()) {
        if (_slider2)
            _slider2->SetValueSilently(
                Math::Lerp(static_cast<float>(_sliderFrom), static_cast<float>(_sliderTo), elapsed / _lerpDuration));
        co_await NextFrame();
    }
    // The last step of the loop falls short of the full duration, so the exact end is set here.
    if (_slider2) _slider2->SetValueSilently(static_cast<float>(_sliderTo));
}
