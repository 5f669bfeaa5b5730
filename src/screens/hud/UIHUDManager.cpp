/*
 * Shows two kinds of pickup feedback: a single reusable prompt for a weapon that can be picked up,
 * and a short-lived note for something already collected. `UIHUDManager` passes a waiting item to
 * the prompt, which hides itself once the item is gone, and clones a template for a collected one.
 * The clone is filled in, plays its animation and destroys its own object.
 */
#include "screens/hud/UIHUDManager.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIGroup.h"
#include "engine/canvas/UIImage.h"
#include "engine/core/Format.h"
#include "engine/tween/Tweens.h"
#include "player/inventory/WeaponID.h"

using namespace Engine;
using Trivex::PickableItem;

REGISTER_TYPE(UIHUDPickup);
REGISTER_TYPE(UIHUDPickItem);
REGISTER_TYPE(UIHUDManager);

void UIHUDPickup::Describe(Type<UIHUDPickup>& type) {
    type.Field("imgWeaponIcon", &UIHUDPickup::_imgWeaponIcon)
        .Field("txtWeaponName", &UIHUDPickup::_txtWeaponName)
        .Method("OnDespawned", &UIHUDPickup::Hide);
}

void UIHUDPickup::ShowPickup(PickableItem* item) {
    const Trivex::WeaponID* weapon = item ? item->GetWeapon().Get() : nullptr;
    if (!weapon) return;

    ShowPickup(weapon->GetImage(), weapon->GetDisplayName());
    _current = item;
}

void UIHUDPickup::ShowPickup(Sprite* icon, std::string name) {
    if (Owner().IsActive()) return;

    _imgWeaponIcon->SetSprite(icon);
    _txtWeaponName->SetText(std::move(name));
    Owner().SetActive(true);
}

void UIHUDPickup::OnFrame() {
    // Polls the item, so the prompt also closes when the item is destroyed or switched off without
    // a call to `OnPickupLeave`.
    if (!_current || !_current->Owner().IsActiveInScene()) Hide();
}

void UIHUDPickItem::PickTypeImage::Describe(Type<PickTypeImage>& type) {
    type.Field("itemType", &PickTypeImage::ItemType).Field("image", &PickTypeImage::Image);
}

void UIHUDPickItem::Describe(Type<UIHUDPickItem>& type) {
    type.Field("images", &UIHUDPickItem::_images)
        .Field("txtAmount", &UIHUDPickItem::_txtAmount)
        .Field("strAmount", &UIHUDPickItem::_strAmount)
        .Field("strFull", &UIHUDPickItem::_strFull)
        .Field("interval", &UIHUDPickItem::_interval)
        .Field("moveTo", &UIHUDPickItem::_moveTo)
        .Field("moveTime", &UIHUDPickItem::_moveTime);
}

void UIHUDPickItem::Set(PickableItem::ItemType type, int amount) {
    // Sets the pictures of the other types as well, so it does not matter which of them the
    // template leaves showing.
    for (const PickTypeImage& entry : _images) entry.Image->SetActive(entry.ItemType == type);
    _txtAmount->SetText(amount == 0 ? _strFull.Text() : Format(_strAmount, amount));
    Owner().SetActive(true);
    FlyOff();
}

void UIHUDPickItem::FlyOff() {
    constexpr float PopScale = 2, PopTime = 0.1f;
    // The fade covers the second half of the flight and ends with it: with a `_moveTime` of 0.6 it
    // starts 0.3 seconds in and runs for 0.3 seconds.
    const float fadeTime = _moveTime / 2;

    Owner().SetLocalScale(Vec3(PopScale));
    Tween::Chain(*this)
        .Then(Tweens::Scale(Owner(), Vec3(1), PopTime))
        .Wait(_interval)
        .Then(Tweens::Move(Owner(), _moveTo->Position(), _moveTime).Easing(Ease::OutSine))
        .With(Tweens::Fade(Require<UIGroup>(), 0, fadeTime).Easing(Ease::InSine).After(fadeTime))
        .Call(this, [this] { Destroy(Owner()); })
        .Play();
}

void UIHUDManager::Describe(Type<UIHUDManager>& type) {
    type.Field("pickableSlot", &UIHUDManager::_pickableSlot)
        .Field("pickableTemplate", &UIHUDManager::_pickableTemplate)
        .Field("pickup", &UIHUDManager::_pickup);
}

void UIHUDManager::Pickup(PickableItem::ItemType type, int amount) {
    if (!_pickableTemplate) return;
    // Each call makes a new note, so several can be on screen at once.
    if (auto* note = Instantiate(*_pickableTemplate, _pickableSlot).Find<UIHUDPickItem>()) note->Set(type, amount);
}
