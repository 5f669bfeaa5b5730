#include "player/inventory/PickableItem.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Pool.h"
#include "framework/audio/SoundManager.h"
#include "match/mission/Destroyer.h"
#include "player/inventory/WeaponID.h"

using namespace Engine;

namespace Trivex {

REGISTER_TYPE(PickableItem);

void PickableItem::Rounds::Describe(Type<Rounds>& type) {
    type.Field("magazine", &Rounds::magazine).Field("reserve", &Rounds::reserve);
}

void PickableItem::Describe(Type<PickableItem>& type) {
    type.Field("item", &PickableItem::_item)
        .Field("rgdBody", &PickableItem::_rgdBody)
        .Field("pickupType", &PickableItem::_pickupType)
        .Field("objectType", &PickableItem::_objectType)
        .Field("value", &PickableItem::_value)
        .Field("weapon", &PickableItem::_weapon)
        .Field("data", &PickableItem::_data)
        .Field("autoActivate", &PickableItem::_autoActivate)
        .Field("isReusable", &PickableItem::_isReusable)
        .Field("reusableDelay", &PickableItem::_reusableDelay)
        .Field("destroyAfterUse", &PickableItem::_destroyAfterUse)
        .Field("soundEffect", &PickableItem::_soundEffect)
        .Field("pickUpKey", &PickableItem::_pickUpKey)
        .Field("pickUpMessage", &PickableItem::_pickUpMessage)
        .Field("replaceMessage", &PickableItem::_replaceMessage)
        .Readout("isUsed", &PickableItem::_isUsed);
}

void PickableItem::PlaySoundEffect() const {
    QMFramework::SoundManager::Play(_soundEffect, 1);
}

void PickableItem::OnSpawned() {
    _isUsed = false;
    ShowModel(true);
    if (_rgdBody && _item) _rgdBody->Owner().SetPose(_item->Position(), _item->Rotation());
}

void PickableItem::OnDespawned() {
    _destroyItem.Stop();
    Despawned.Raise();
}

void PickableItem::OnLateFrame() {
    if (!_isUsed || _timer.IsRunning() || _destroyItem.IsRunning()) return;

    if (_isReusable) {
        _timer = Start(Restock());
    } else if (_destroyAfterUse) {
        _destroyItem = Start(Leave());
    }
}

void PickableItem::ShowModel(bool show) const {
    if (_item) _item->SetActive(show);
}

Sequence PickableItem::Restock() {
    PlaySoundEffect();
    ShowModel(false);
    PickedCallback.Raise();
    co_await Seconds(_reusableDelay);

    _isUsed = false;
    ShowModel(true);
    ReuseCallback.Raise();
}

Sequence PickableItem::Leave() {
    ShowModel(false);
    PlaySoundEffect();
    const float wait = _soundEffect ? _soundEffect->Length() : 0;
    if (auto* destroyer = Find<Destroyer>()) co_return destroyer->Destroy(wait);

    co_await Seconds(wait);
    Pool::Despawn(&Owner());
}

}  // namespace Trivex
