#pragma once

#include <map>

#include "engine/core/Calendar.h"
#include "progression/items/ItemData.h"
#include "progression/profile/PlayerProfile.h"
#include "progression/profile/StatisticsData.h"
#include "progression/regions/RegionList.h"

class CharacterData;
class IBuyable;
class WeaponData;

/// The player: what they hold, what they have chosen, and who they are. Currencies, entitlements and counters are items
/// of the catalogue, which this gives names to.
class ProfileData : public Engine::Asset, public QMFramework::ISaveable {
public:
    /// `HeadshotCount` and `EnemyKilled` are only read, from older saves.
    enum class SaveTag {
        Region,
        SoftCurrency,
        SelectedWeapon,
        HeadshotCount,
        CreationDateTime,
        EnemyKilled,
        PlayerProfile,
        Statistic_Headshot,
        Statistic_Kill,
        NoAds,
        AllWeaponUnlocked,
        ItemVideoViewed,
        PlayerStatic,
        HardCurrency,
        SecondaryWeapon
    };

    static void Describe(Engine::Type<ProfileData>& type);

    // Each with the old and the new value.
    Engine::Event<int, int> OnSoftCurrencyChanged, OnHardCurrencyChanged;
    Engine::Event<WeaponData*, WeaponData*> OnSelectedWeaponChanged, OnSecondaryWeaponChanged;
    Engine::Event<CharacterData*, CharacterData*> OnSelectedChatacterChanged;
    Engine::Event<> OnAllWeaponUnlocked;  ///< At most once in a run.

    /// Coins.
    int SoftCurrency() const { return _softCurrencyData->Amount(); }
    void SetSoftCurrency(int amount) { _softCurrencyData->SetAmount(amount); }
    int Currency() const { return SoftCurrency(); }
    void SetCurrency(int amount) { SetSoftCurrency(amount); }
    /// Keys.
    int HardCurrency() const { return _hardCurrencyData->Amount(); }
    void SetHardCurrency(int amount) { _hardCurrencyData->SetAmount(amount); }
    CurrencyItemData* SoftCurrencyData() const { return _softCurrencyData; }
    CurrencyItemData* HardCurrencyData() const { return _hardCurrencyData; }
    void GainReward(int soft, int hard = 0);

    bool AdsFree() const { return _noAdsData->Owned(); }
    /// It cannot be taken back: false does nothing.
    void SetAdsFree(bool adsFree);
    bool AllWeaponUnlocked() const { return _allWeaponUnlocked && _allWeaponUnlocked->Owned(); }

    // What missions count. Team matches go into the statistics.
    int EnemyKilled() const { return _statisticKills->Amount(); }
    void SetEnemyKilled(int count) { _statisticKills->SetAmount(count); }
    int HeadshotCount() const { return _statisticHeadShot->Amount(); }
    void SetHeadshotCount(int count) { _statisticHeadShot->SetAmount(count); }

    // Choosing what is not owned does nothing.
    bool CanSelectWeapon(const WeaponData* weapon) const;
    WeaponData* SelectedWeapon() const { return _selectedWeapon ? _selectedWeapon : _defaultWeapon; }
    void SetSelectedWeapon(WeaponData* weapon);
    /// May be null.
    WeaponData* SecondaryWeapon() const { return _secondaryWeapon; }
    void SetSecondaryWeapon(WeaponData* weapon);

    // These two last only for this run.
    CharacterData* SelectedCharacter() const;
    void SetSelectedCharacter(CharacterData* character);
    WeaponData* TryingWeapon() const { return _tryingWeapon; }
    void SetTryingWeapon(WeaponData* weapon);

    /// The rewarded videos watched towards an item. Other buyables have no count.
    int GetItemVideoViewed(const std::string& id) const;
    int GetItemVideoViewed(const IBuyable* buyable) const;
    void ItemVideoViewed(const std::string& id);
    void ItemVideoViewed(const IBuyable* buyable);

    /// The same object through every load, so that subscriptions to it last.
    PlayerProfile& Profile() { return _profile; }
    StatisticsData& Statistics() { return _statistics; }
    RegionList& Regions();
    Engine::DateTime CreationDateTime() const { return _creationDateTime; }

    const std::vector<Engine::Ref<Engine::Sprite>>& Avatars() const { return _avatars; }
    /// The first one for an index out of range.
    Engine::Sprite* GetAvatar(int index) const;
    int GetRandomAvatar() const;

    /// Comes once, before the save is loaded.
    void Prepare();
    /// Sets up a new game.
    void Initialize() { CheckProfile(); }

    QMFramework::SaveValue Save(QMFramework::SaveDocument& document) override;
    void Load(const QMFramework::SaveValue& saved, QMFramework::SaveDocument& document) override;

private:
    void OnAllWeaponAmountChanged();
    /// Makes up an identity if there is none yet.
    void CheckProfile();

    std::vector<Engine::Ref<RegionData>> _regions;
    Engine::Ref<WeaponData> _defaultWeapon, _secondaryWeapon;
    Engine::Ref<CurrencyItemData> _softCurrencyData, _hardCurrencyData;
    Engine::Ref<NoAdsItemData> _noAdsData;
    Engine::Ref<ItemData> _allWeaponUnlocked;
    Engine::Ref<ItemData> _statisticKills, _statisticHeadShot;
    std::vector<Engine::Ref<Engine::Sprite>> _avatars;

    PlayerProfile _profile;
    bool _hasProfile = false;
    StatisticsData _statistics;
    std::optional<RegionList> _regionList;
    std::map<std::string, int> _dictItemVideoViewed;
    Engine::DateTime _creationDateTime;
    Engine::Ref<WeaponData> _selectedWeapon, _tryingWeapon;
    Engine::Ref<CharacterData> _selectedCharacter;
};
