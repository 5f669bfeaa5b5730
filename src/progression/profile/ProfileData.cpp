/*
 * Holds the player's progress: currencies, statistics, weapon and character choices, identity and
 * video counts. Prepare forwards the currency items' events as its own and watches for the unlock
 * of all weapons. Save and Load turn the stored state into a tagged object and back, and Load ends
 * with CheckProfile, which invents an identity when there is none yet. Currencies and counters
 * live in item objects, so a change made to those is what Save picks up.
 */
#include "progression/profile/ProfileData.h"

#include "engine/core/Random.h"
#include "framework/app/App.h"
#include "framework/core/AppDateTime.h"
#include "framework/core/save/SaveUtils.h"
#include "match/modes/MultiPlayerGameData.h"
#include "progression/items/CharacterData.h"
#include "progression/items/Inventory.h"
#include "progression/items/WeaponData.h"
#include "progression/profile/Region.h"

using namespace Engine;
using namespace QMFramework;

namespace {

template <class Item>
void Select(Ref<Item>& selected, Item* item, const Event<Item*, Item*>& changed) {
    // Null, the current choice and an unowned item change nothing. The exchange runs before Raise,
    // so a listener that reads the selection already finds the new item, and receives the old one
    // as its first argument.
    if (item && item != selected && item->Owned()) changed.Raise(std::exchange(selected, item), item);
}

/// Ownership is not checked: the inventory loads after the profile.
void LoadWeapon(const SaveValue& id, Ref<WeaponData>& weapon) {
    // The cast gives null when the id names something other than a weapon; a save without the id
    // leaves the current choice.
    if (id.Exists()) weapon = dynamic_cast<WeaponData*>(App::Inventory().Find(id.AsString()));
}

/// Older saves hold a counter as a plain number.
void LoadCounter(ItemData& counter, const SaveValue& item, const SaveValue& number, SaveDocument& document) {
    // A save with only the number 12 sets the counter to 12. When both are there the item wins,
    // and with neither the counter stays as it is.
    if (item.Exists()) {
        counter.Load(item, document);
    } else if (number.Exists()) {
        counter.SetAmount(number.AsInt());
    }
}

}  // namespace

REGISTER_TYPE(ProfileData);

void ProfileData::Describe(Type<ProfileData>& type) {
    type.Field("regions", &ProfileData::_regions)
        .Field("defaultWeapon", &ProfileData::_defaultWeapon)
        .Field("secondaryWeapon", &ProfileData::_secondaryWeapon)
        .Field("softCurrencyData", &ProfileData::_softCurrencyData)
        .Field("hardCurrencyData", &ProfileData::_hardCurrencyData)
        .Field("noAdsData", &ProfileData::_noAdsData)
        .Field("allWeaponUnlocked", &ProfileData::_allWeaponUnlocked)
        .Field("statisticKills", &ProfileData::_statisticKills)
        .Field("statisticHeadShot", &ProfileData::_statisticHeadShot)
        .Field("avatars", &ProfileData::_avatars);
}

void ProfileData::Prepare() {
    _softCurrencyData->AmountChanged.Subscribe(this,
                                               [this](int from, int to) { OnSoftCurrencyChanged.Raise(from, to); });
    _hardCurrencyData->AmountChanged.Subscribe(this,
                                               [this](int from, int to) { OnHardCurrencyChanged.Raise(from, to); });
    // A default DateTime means that no date has been set, so a date already there is kept.
    if (_creationDateTime == DateTime()) _creationDateTime = AppDateTime::UtcNow();
    if (!AllWeaponUnlocked()) _allWeaponUnlocked->AmountChanged.Subscribe(this, &ProfileData::OnAllWeaponAmountChanged);
}

void ProfileData::OnAllWeaponAmountChanged() {
    if (!AllWeaponUnlocked()) return;

    // Unsubscribing first makes the event fire once, even if the amount changes again.
    _allWeaponUnlocked->AmountChanged.Unsubscribe(this);
    OnAllWeaponUnlocked.Raise();
}

void ProfileData::CheckProfile() {
    // The flag is set on the first call, so later calls keep a name or avatar chosen since.
    if (std::exchange(_hasProfile, true)) return;

    _profile.SetAvatarIndex(GetRandomAvatar());
    _profile.SetDisplayName(MultiPlayerGameData::Instance()->GetPlayerRandomName());
    _profile.SetCountryCode(Region::Id());
}

RegionList& ProfileData::Regions() {
    // Built on first use from the configured regions; later calls return the same list, so what
    // Load puts in is what Save reads.
    if (!_regionList) _regionList.emplace(_regions);
    return *_regionList;
}

void ProfileData::GainReward(int soft, int hard) {
    _softCurrencyData->AddAmount(soft);
    _hardCurrencyData->AddAmount(hard);
}

void ProfileData::SetAdsFree(bool adsFree) {
    if (adsFree) _noAdsData->AddAmount(1);
}

bool ProfileData::CanSelectWeapon(const WeaponData* weapon) const {
    return weapon && weapon->Owned();
}

void ProfileData::SetSelectedWeapon(WeaponData* weapon) {
    Select(_selectedWeapon, weapon, OnSelectedWeaponChanged);
}

void ProfileData::SetSecondaryWeapon(WeaponData* weapon) {
    Select(_secondaryWeapon, weapon, OnSecondaryWeaponChanged);
}

CharacterData* ProfileData::SelectedCharacter() const {
    return _selectedCharacter ? _selectedCharacter.Get() : MultiPlayerGameData::Instance()->DefaultCharacter();
}

void ProfileData::SetSelectedCharacter(CharacterData* character) {
    Select(_selectedCharacter, character, OnSelectedChatacterChanged);
}

void ProfileData::SetTryingWeapon(WeaponData* weapon) {
    // A trial needs no ownership, so Select is not used, and Save does not write the weapon.
    _tryingWeapon = weapon;
}

int ProfileData::GetItemVideoViewed(const std::string& id) const {
    const auto found = _dictItemVideoViewed.find(id);
    return found != _dictItemVideoViewed.end() ? found->second : 0;
}

int ProfileData::GetItemVideoViewed(const IBuyable* buyable) const {
    const auto* item = dynamic_cast<const ItemData*>(buyable);
    return item ? GetItemVideoViewed(item->UniqueId()) : 0;
}

void ProfileData::ItemVideoViewed(const std::string& id) {
    // The sum is made in 64 bits, so a count at the largest int stays there instead of
    // overflowing.
    if (!id.empty()) _dictItemVideoViewed[id] = Math::Saturate(GetItemVideoViewed(id) + std::int64_t{1});
}

void ProfileData::ItemVideoViewed(const IBuyable* buyable) {
    const auto* item = dynamic_cast<const ItemData*>(buyable);
    if (!item) return;

    ItemVideoViewed(item->UniqueId());
    // This overload saves at once, so the count does not wait for a later save; the one taking an
    // id leaves saving to its caller.
    App::SaveGame();
}

Sprite* ProfileData::GetAvatar(int index) const {
    if (_avatars.empty()) return nullptr;
    // With 5 avatars, 4 gives the last, while 5 and -1 both give the first.
    return _avatars[index >= 0 && index < std::ssize(_avatars) ? index : 0];
}

int ProfileData::GetRandomAvatar() const {
    return Random::Range(0, static_cast<int>(_avatars.size()));
}

SaveValue ProfileData::Save(SaveDocument& document) {
    SaveObject saved;
    saved.Set(SaveTag::Region, Regions().Save(document));
    saved.Set(SaveTag::SoftCurrency, SoftCurrency());
    saved.Set(SaveTag::HardCurrency, HardCurrency());
    saved.Set(SaveTag::Statistic_Headshot, _statisticHeadShot->Save(document));
    saved.Set(SaveTag::Statistic_Kill, _statisticKills->Save(document));
    saved.Set(SaveTag::NoAds, _noAdsData->Save(document));
    saved.Set(SaveTag::AllWeaponUnlocked, _allWeaponUnlocked->Save(document));
    if (SelectedWeapon()) saved.Set(SaveTag::SelectedWeapon, SelectedWeapon()->UniqueId());
    if (_secondaryWeapon) saved.Set(SaveTag::SecondaryWeapon, _secondaryWeapon->UniqueId());
    if (_creationDateTime != DateTime())
        saved.Set(SaveTag::CreationDateTime, SaveUtils::SaveDateTime(_creationDateTime));
    // An identity is written only once there is one, so Load can tell its absence and have a new
    // one made.
    if (_hasProfile) saved.Set(SaveTag::PlayerProfile, _profile.Save(document));
    saved.Set(SaveTag::PlayerStatic, _statistics.Save(document));

    SaveObject videos;
    for (const auto& [id, count] : _dictItemVideoViewed) videos.Set(id, count);
    saved.Set(SaveTag::ItemVideoViewed, std::move(videos));
    return saved;
}

void ProfileData::Load(const SaveValue& value, SaveDocument& document) {
    const SaveObject& saved = value.AsObject();
    Regions().Load(saved[SaveTag::Region], document);
    // A missing amount leaves the currency as it is instead of setting it to zero.
    if (saved.Has(SaveTag::SoftCurrency)) SetSoftCurrency(saved[SaveTag::SoftCurrency].AsInt());
    if (saved.Has(SaveTag::HardCurrency)) SetHardCurrency(saved[SaveTag::HardCurrency].AsInt());
    LoadWeapon(saved[SaveTag::SelectedWeapon], _selectedWeapon);
    LoadWeapon(saved[SaveTag::SecondaryWeapon], _secondaryWeapon);
    _noAdsData->Load(saved[SaveTag::NoAds], document);
    LoadCounter(*_statisticHeadShot, saved[SaveTag::Statistic_Headshot], saved[SaveTag::HeadshotCount], document);
    LoadCounter(*_statisticKills, saved[SaveTag::Statistic_Kill], saved[SaveTag::EnemyKilled], document);
    _creationDateTime = SaveUtils::LoadDateTime(saved[SaveTag::CreationDateTime], AppDateTime::UtcNow());
    if (const SaveValue& identity = saved[SaveTag::PlayerProfile]; identity.IsObject()) {
        // Starting from a blank profile keeps values from before the load out of fields that Save
        // omitted for being empty.
        _profile = PlayerProfile();  // Its subscribers stay.
        _profile.Load(identity, document);
        _hasProfile = true;
    }
    _allWeaponUnlocked->Load(saved[SaveTag::AllWeaponUnlocked], document);

    _dictItemVideoViewed.clear();
    for (const auto& [id, count] : saved[SaveTag::ItemVideoViewed].AsObject()) _dictItemVideoViewed[id] = count.AsInt();
    _statistics.Load(saved[SaveTag::PlayerStatic], document);
    // This comes after the identity is read, because a loaded one sets the flag and must not be
    // replaced.
    CheckProfile();
}
