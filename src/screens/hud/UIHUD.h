#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Slider;
class UIImage;
}  // namespace Engine
namespace Trivex {
class FPController;
class IHealth;
class IWeaponReloading;
class WeaponID;
}  // namespace Trivex

/// The weapon in hand, with its rounds.
class UIHUDWeaponDisplay : public Engine::Component {
public:
    static void Describe(Engine::Type<UIHUDWeaponDisplay>& type);

    void Set(Trivex::WeaponID* id, Trivex::IWeaponReloading* reloading, bool current);
    void UpdateDisplay();

private:
    void OnFrame() override;
    void UpdateClip();
    Trivex::IWeaponReloading* Reloading() const { return _reloadingComponent ? _weaponReloading : nullptr; }

    Engine::Ref<Engine::UIImage> _weaponSprite;
    Engine::Ref<Engine::Label> _clipText, _weaponName;
    Engine::Ref<Engine::Object> _trailObj;  ///< Marks a weapon on trial.
    Engine::Ref<Trivex::WeaponID> _weaponId;
    Engine::Ref<Engine::Component> _reloadingComponent;  ///< Keeps `_weaponReloading` valid.
    Trivex::IWeaponReloading* _weaponReloading = nullptr;
    bool _current = false;
};

/// A mission's overlay: health, enemies defeated, the clock, the level, a head-shot banner and the weapon.
class UIHUD : public Engine::Component {
public:
    static void Describe(Engine::Type<UIHUD>& type);

    void OnPlayerHealthChanged(Trivex::IHealth& health, int change);
    void OnEnemyDie(int killed, int total);
    void OnTimeCount(int timeLeft);
    void OnHeadshot();
    void OnHeadShot() { OnHeadshot(); }
    void OnPlayerWeaponChanged();

    /// 95 reads 01:35.
    static std::string Clock(int seconds);

private:
    void OnCreate() override;
    void OnEnable() override;
    Engine::Sequence ShowHeadshot();

    Engine::Ref<Engine::Object> _headshotObject;
    Engine::Ref<Engine::Object> _status;  ///< The counters, hidden until the mission has its first figures.
    Engine::Ref<Engine::Label> _enemyText, _timerText, _levelText, _healthValue;
    Engine::Ref<Engine::Slider> _healthSlider;
    Engine::Ref<UIHUDWeaponDisplay> _weaponDisplay;
    Engine::Ref<Trivex::FPController> _player;
    Engine::SequenceHandle _headshotBanner;
};
