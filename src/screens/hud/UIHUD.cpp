/*
 * Shows a mission's figures on screen, mostly by writing values into labels as events arrive. On
 * being enabled, `UIHUD` finds the player, writes the level, and subscribes to events of the
 * mission, the player's health and the inventory; a weapon change is handed on to
 * `UIHUDWeaponDisplay`. The rounds are the exception: the display reads them from the weapon every
 * frame while it is marked current.
 */
#include "screens/hud/UIHUD.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/core/Format.h"
#include "framework/app/App.h"
#include "match/modes/GameManager.h"
#include "player/controller/FPController.h"
#include "player/controller/IHealth.h"
#include "player/controller/Names.h"
#include "player/inventory/IInventory.h"
#include "player/inventory/WeaponID.h"
#include "player/weapons/IWeaponReloading.h"
#include "progression/items/WeaponData.h"
#include "progression/profile/ProfileData.h"

using namespace Engine;
using QMFramework::App;
using Trivex::IWeaponReloading;
using Trivex::WeaponID;

REGISTER_TYPE(UIHUDWeaponDisplay);
REGISTER_TYPE(UIHUD);

namespace {

constexpr float HeadshotBannerTime = 1.5f;  ///< Seconds after the last head shot.

}  // namespace

void UIHUDWeaponDisplay::Describe(Type<UIHUDWeaponDisplay>& type) {
    type.Field("weaponSprite", &UIHUDWeaponDisplay::_weaponSprite)
        .Field("clipText", &UIHUDWeaponDisplay::_clipText)
        .Field("trailObj", &UIHUDWeaponDisplay::_trailObj)
        .Field("weaponName", &UIHUDWeaponDisplay::_weaponName)
        .Readout("current", &UIHUDWeaponDisplay::_current);
}

void UIHUDWeaponDisplay::Set(WeaponID* id, IWeaponReloading* reloading, bool current) {
    _weaponId = id;
    _weaponReloading = reloading;
    // Cross-casts from the interface to the component that implements it, so that a tracked
    // reference can tell when the weapon is gone; `Reloading` then returns null instead of a stale
    // pointer. A null `reloading` gives null here too.
    _reloadingComponent = dynamic_cast<Component*>(reloading);
    UpdateDisplay();
    _current = current;
}

void UIHUDWeaponDisplay::OnFrame() {
    if (_current) UpdateClip();
}

void UIHUDWeaponDisplay::UpdateDisplay() {
    if (_weaponId) {
        _weaponSprite->SetSprite(_weaponId->GetImage());
        if (_weaponName) _weaponName->SetText(_weaponId->LocalizedDisplayName());
        if (_trailObj) {
            const WeaponData* trying = App::User().TryingWeapon();
            _trailObj->SetActive(trying && WeaponID::Equals(trying->Weapon(), _weaponId));
        }
    }
    UpdateClip();
}

void UIHUDWeaponDisplay::UpdateClip() {
    const IWeaponReloading* reloading = Reloading();
    _clipText->Owner().SetActive(reloading);
    if (!reloading) return;

    _clipText->SetText(Format("<color=#FFCA3C><size=24>{0}</size></color>/{1}", reloading->GetBulletCount(),
                              reloading->GetClipCount()));
}

void UIHUD::Describe(Type<UIHUD>& type) {
    type.Field("headshotObject", &UIHUD::_headshotObject)
        .Field("enemyText", &UIHUD::_enemyText)
        .Field("timerText", &UIHUD::_timerText)
        .Field("levelText", &UIHUD::_levelText)
        .Field("healthValue", &UIHUD::_healthValue)
        .Field("healthSlider", &UIHUD::_healthSlider)
        .Field("weaponDisplay", &UIHUD::_weaponDisplay)
        .Field("player", &UIHUD::_player)
        .Field("status", &UIHUD::_status)
        .Method("OnHeadShot", &UIHUD::OnHeadShot);
}

// Minutes are not folded into hours: 3700 seconds read 61:40.
std::string UIHUD::Clock(int seconds) {
    return Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

void UIHUD::OnCreate() {
    // A weapon offered before the start would otherwise stand over empty counters.
    if (_status) _status->SetActive(false);
}

void UIHUD::OnEnable() {
    if (!_player) {
        const Object* tagged = Scene::FindTagged(Trivex::TNC::PLAYER);
        _player = tagged ? tagged->Find<Trivex::FPController>() : nullptr;
    }
    if (const RegionData* region = App::User().Regions().Selected(); region && _levelText) {
        // Both numbers count from 0 in the data, so region 0 at level 4 reads 1-5.
        _levelText->SetText(Format("{0}-{1}", region->Number() + 1, region->CurrentLevel() + 1));
    }
    // Subscribed before the player check, so the counters and the banner work even when no player
    // is found.
    if (GameManager* mission = GameManager::Instance()) {
        Listen(mission->OnEnemyDie, &UIHUD::OnEnemyDie);
        Listen(mission->OnTimeCounterDown, &UIHUD::OnTimeCount);
        Listen(mission->OnHeadshot, &UIHUD::OnHeadshot);
    }
    if (!_player) return;

    Trivex::IHealth& health = _player->Health();
    Listen(health.OnHealthChanged, &UIHUD::OnPlayerHealthChanged);
    // Fills the health display at once, without waiting for the first change; the handler ignores
    // the 0.
    OnPlayerHealthChanged(health, 0);
    if (Trivex::IInventory* inventory = _player->Invertory())
        Listen(inventory->OnWeaponChanged, &UIHUD::OnPlayerWeaponChanged);
}

void UIHUD::OnPlayerHealthChanged(Trivex::IHealth& health, int /*change*/) {
    _healthValue->SetText(std::to_string(health.GetHealth()));
    const int most = health.GetMaxHealth();
    // The cast keeps the fraction: 75 of 150 gives 0.5, where integer division would give 0. A
    // maximum of 0 yields an empty bar instead of a division by zero.
    _healthSlider->SetValueSilently(most > 0 ? static_cast<float>(health.GetHealth()) / static_cast<float>(most) : 0);
}

void UIHUD::OnEnemyDie(int killed, int total) {
    if (_enemyText) _enemyText->SetText(Format("{0}/{1}", killed, total));
}

void UIHUD::OnTimeCount(int timeLeft) {
    if (_timerText) _timerText->SetText(Clock(timeLeft));
    if (_status) _status->SetActive(true);
}

void UIHUD::OnHeadshot() {
    // Ends the earlier run first, or it would hide the banner on its own schedule: with shots at 0
    // and 1 seconds, the banner would vanish at 1.5 instead of 2.5.
    _headshotBanner.Stop();
    _headshotBanner = Start(ShowHeadshot());
}

Sequence UIHUD::ShowHeadshot() {
    _headshotObject->SetActive(true);
    co_await Seconds(HeadshotBannerTime);
    _headshotObject->SetActive(false);
    _headshotBanner = {};
}

// The event carries no weapon, so the weapon and its model are looked up here; if a link is
// missing, the display stays as it was.
void UIHUD::OnPlayerWeaponChanged() {
    Trivex::IInventory* inventory = _player ? _player->Invertory() : nullptr;
    WeaponID* weapon = inventory ? inventory->GetActiveWeaponID() : nullptr;
    const Object* model = inventory ? inventory->GetActiveWeaponTransform() : nullptr;
    IWeaponReloading* reloading = model ? model->Find<IWeaponReloading>() : nullptr;
    if (weapon && reloading && _weaponDisplay) _weaponDisplay->Set(weapon, reloading, true);
}
