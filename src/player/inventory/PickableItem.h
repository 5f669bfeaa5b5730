#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"

namespace Engine {
class AudioClip;
class RigidBody;
}  // namespace Engine

namespace Trivex {

class WeaponID;

class IPickableItem {
public:
    virtual ~IPickableItem() = default;

    virtual bool IsUsed() const = 0;
    virtual void IsUsed(bool value) = 0;
};

/// Something in the level that the player collects by entering the trigger on its object. `PickupItemSystem` hands out
/// what it holds and marks it used; it then comes back later, leaves the world, or just stays.
class PickableItem : public Engine::Component, public IPickableItem {
public:
    enum class PickupType { Auto, ByKey };
    enum class ItemType { Weapon, Ammo, HealthBox, SoftCurrency };

    /// The rounds that come with a weapon.
    struct Rounds {
        static void Describe(Engine::Type<Rounds>& type);

        int magazine = 0, reserve = 0;

        bool operator==(const Rounds&) const = default;
    };

    static void Describe(Engine::Type<PickableItem>& type);

    Engine::Event<> PickedCallback, ReuseCallback;  ///< Raised as a reusable pickup goes and comes back.
    Engine::Event<> Despawned;

    bool IsUsed() const override { return _isUsed; }
    void IsUsed(bool value) override { _isUsed = value; }
    void PlaySoundEffect() const;

    ItemType GetObjectType() const { return _objectType; }
    void SetObjectType(ItemType value) { _objectType = value; }
    PickupType GetProcessingType() const { return _pickupType; }
    void SetProcessingType(PickupType value) { _pickupType = value; }
    int GetValue() const { return _value; }
    void SetValue(int value) { _value = value; }
    Engine::Ref<WeaponID> GetWeapon() const { return _weapon; }
    void SetWeapon(Engine::Ref<WeaponID> value) { _weapon = value; }
    Rounds GetData() const { return _data; }
    void SetData(Rounds value) { _data = value; }
    bool AutoActivate() const { return _autoActivate; }
    void AutoActivate(bool value) { _autoActivate = value; }

    bool IsReusable() const { return _isReusable; }
    void IsReusable(bool value) { _isReusable = value; }
    float GetReusableDelay() const { return _reusableDelay; }
    void SetReusableDelay(float value) { _reusableDelay = value; }
    bool DestroyAfterUse() const { return _destroyAfterUse; }
    void DestroyAfterUse(bool value) { _destroyAfterUse = value; }

    Engine::Object* GetItem() const { return _item; }
    void SetItem(Engine::Object* value) { _item = value; }
    Engine::Ref<Engine::RigidBody> GetRigidbody() const { return _rgdBody; }
    void SetRigidbody(Engine::Ref<Engine::RigidBody> value) { _rgdBody = value; }
    Engine::Ref<Engine::AudioClip> GetSoundEffect() const { return _soundEffect; }
    void SetSoundEffect(Engine::Ref<Engine::AudioClip> value) { _soundEffect = value; }
    Engine::Key GetPickUpKey() const { return _pickUpKey; }
    void SetPickUpKey(Engine::Key value) { _pickUpKey = value; }
    const std::string& GetPickUpMessage() const { return _pickUpMessage; }
    void SetPickUpMessage(std::string value) { _pickUpMessage = std::move(value); }
    const std::string& GetReplaceMessage() const { return _replaceMessage; }
    void SetReplaceMessage(std::string value) { _replaceMessage = std::move(value); }

    void OnSpawned() override;
    void OnDespawned() override;

private:
    void OnLateFrame() override;

    void ShowModel(bool show) const;
    Engine::Sequence Restock();
    Engine::Sequence Leave();

    Engine::Ref<Engine::Object> _item;  ///< The model.
    Engine::Ref<Engine::RigidBody> _rgdBody;
    PickupType _pickupType = PickupType::Auto;
    ItemType _objectType = ItemType::Weapon;
    int _value = 0;  ///< Rounds, health points or coins.
    Engine::Ref<WeaponID> _weapon;
    Rounds _data;
    bool _autoActivate = false;  ///< Without it a weapon pickup gives nothing.
    bool _isReusable = false;
    float _reusableDelay = 0;  ///< Seconds of game time.
    bool _destroyAfterUse = false;
    Engine::Ref<Engine::AudioClip> _soundEffect;
    Engine::Key _pickUpKey = Engine::Key::None;
    std::string _pickUpMessage, _replaceMessage;

    bool _isUsed = false;
    Engine::SequenceHandle _timer, _destroyItem;
};

}  // namespace Trivex
