#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/content/Localization.h"
#include "framework/core/save/SaveValue.h"

enum class ItemType { Others, SoftCurrency, HardCurrency, WeaponChip, Weapon };
enum class ItemTier { Common, Rare, Legendary, Supreme };

/// Anything that the player holds a number of. Everyone who names an item shares its one instance, so a change of
/// amount is seen everywhere at once.
class ItemData : public Engine::Asset, public QMFramework::ISaveable {
public:
    enum class SaveTag { Amount, Initialized };

    static void Describe(Engine::Type<ItemData>& type);

    Engine::Event<int, int> AmountChanged;  ///< The old and the new amount. Loading does not raise it.

    int Amount() const { return _amount; }
    /// Clamped between 0 and `MaxQuantity`.
    void SetAmount(int amount);
    /// A negative count takes away.
    void AddAmount(std::int64_t count) { SetAmount(Engine::Math::Saturate(_amount + count)); }
    bool CanAdd(std::int64_t count) const { return _amount + count <= MaxQuantity(); }
    bool CanAdd(std::int64_t count, int& exceeded) const;

    virtual int MaxQuantity() const { return _maxAmount; }
    virtual bool Owned() const { return _amount > 0; }
    virtual bool IsMaxOut() const { return _amount >= MaxQuantity(); }

    /// Whether it has had its first grant.
    bool IsInitialized() const { return _initialized; }
    virtual void Initialized() { _initialized = true; }

    const std::string& UniqueId() const { return _uniqueId; }
    bool Equals(const Engine::Tracked* other) const;
    ::ItemType ItemType() const { return _itemType; }
    ::ItemTier ItemTier() const { return _itemTier; }

    virtual std::string Title() const { return _title.Text(); }
    std::string Description() const { return _descriptionKey.Text(); }
    const std::string& RawTitle() const { return _title.key; }
    const std::string& RawDescription() const { return _descriptionKey.key; }
    virtual Engine::Sprite* Icon() const { return _icon; }
    virtual Engine::Sprite* Thumbnail() const { return _thumbnail; }
    virtual Engine::Color ItemTierColor() const;
    virtual Engine::Color ItemTierBGColor() const;

    QMFramework::SaveValue Save(QMFramework::SaveDocument& document) override;
    /// Takes the saved amount as it is; one out of range is clamped at its next change.
    void Load(const QMFramework::SaveValue& saved, QMFramework::SaveDocument& document) override;

protected:
    virtual void OnAmountChanged(int oldAmount, int newAmount) { AmountChanged.Raise(oldAmount, newAmount); }
    virtual void SaveTo(QMFramework::SaveObject&, QMFramework::SaveDocument&) {}
    virtual void LoadFrom(const QMFramework::SaveObject&, QMFramework::SaveDocument&) {}

private:
    std::string _uniqueId;  ///< Its key in the save.
    Engine::TextKey _title, _descriptionKey;
    ::ItemType _itemType = ::ItemType::Others;
    ::ItemTier _itemTier = ::ItemTier::Common;
    int _maxAmount = 0;
    int _amount = 0;
    bool _initialized = false;
    Engine::Ref<Engine::Sprite> _icon, _thumbnail;
};

class CurrencyItemData : public ItemData {
public:
    int MaxQuantity() const override { return 999'999'999; }
};

/// Whoever owns it sees no ads but the videos they ask for.
class NoAdsItemData : public ItemData {};
