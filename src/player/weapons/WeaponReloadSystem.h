#pragma once

#include "engine/scene/Component.h"
#include "player/weapons/IWeaponReloading.h"

class Weapon;

namespace Trivex {

class AnimationEventProperties;
class IWeaponAnimator;

/// Keeps a firearm's rounds and reloads it. The first draw fills it up, unless it was picked from the ground; after
/// that it keeps its rounds across switches, and putting it away cancels a reload.
class WeaponReloadSystem : public Engine::Component, public IWeaponReloading {
public:
    enum class ReloadType {
        Realistic,  ///< What is left in the old magazine is lost.
        Standard,   ///< The magazine is topped up.
    };
    enum class ReloadMode {
        Default,
        Sequential,  ///< Takes longer with each missing round, though they all arrive at the end.
    };

    static void Describe(Engine::Type<WeaponReloadSystem>& type);

    bool TryReload() override;
    bool IsReloading() const override { return _isReloading; }
    void IsReloading(bool value) { _isReloading = value; }
    /// Finishes a reload at once.
    void ReloadEnd();

    void BulletSubtraction() override { _bulletCount = std::max(_bulletCount - 1, 0); }
    bool AddBullets(int value) override;
    int AddClips(int value) override;
    bool ClipsIsEmpty() const override { return _clipCount <= 0; }
    bool BulletsIsEmpty() const override { return _bulletCount <= 0; }

    /// Moves rounds from the reserve into the magazine.
    void ReCalculateAmmo(ReloadType type);
    void ReCalculateAmmo() { ReCalculateAmmo(_reloadType); }
    /// The seconds of a sequential reload.
    static float CalculateMaxTime(int bulletCount, int maxBulletCount, float startTime, float iterationTime);

    int GetBulletCount() const override { return _bulletCount; }
    void SetBulletCount(int value) override { _bulletCount = Engine::Math::Clamp(value, 0, _maxBulletCount); }
    int GetClipCount() const override { return _clipCount; }
    void SetClipCount(int value) override { _clipCount = Engine::Math::Clamp(value, 0, _maxClipCount); }
    int GetMaxBulletCount() const override { return _maxBulletCount; }
    void SetMaxBulletCount(int value) override { _maxBulletCount = value; }
    int GetMaxClipCount() const override { return _maxClipCount; }
    void SetMaxClipCount(int value) override { _maxClipCount = value; }
    ReloadMode GetReloadMode() const { return _reloadMode; }
    void SetReloadMode(ReloadMode value) { _reloadMode = value; }
    ReloadType GetReloadType() const { return _reloadType; }
    void SetReloadType(ReloadType value) { _reloadType = value; }
    float GetStartTime() const { return _startTime; }
    void SetStartTime(float value) { _startTime = value; }
    float GetIterationTime() const { return _iterationTime; }
    void SetIterationTime(float value) { _iterationTime = value; }
    float GetReloadTime() const { return _normalReloadTime; }
    void SetReloadTime(float value) { _normalReloadTime = value; }
    float GetEmptyReloadTime() const { return _emptyReloadTime; }
    void SetEmptyReloadTime(float value) { _emptyReloadTime = value; }
    Engine::Ref<AnimationEventProperties> GetReloadEventProperties() const { return _reloadEventProperties; }
    void SetReloadEventProperties(Engine::Ref<AnimationEventProperties> value) { _reloadEventProperties = value; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void DefaultReload();
    void SequentialReload();
    void BeginReload(int animatorState, float time);
    Engine::Sequence Reload(float time);
    void StandardCalculate();
    void RealisticCalculate();

    ReloadType _reloadType = ReloadType::Realistic;
    ReloadMode _reloadMode = ReloadMode::Default;
    int _bulletCount = 0, _clipCount = 0;
    int _maxBulletCount = 0, _maxClipCount = 0;
    float _normalReloadTime = 0, _emptyReloadTime = 0;  ///< Seconds.
    float _startTime = 0, _iterationTime = 0;           ///< Seconds of a sequential reload: once, and for each round.
    Engine::Ref<AnimationEventProperties> _reloadEventProperties;
    Engine::Ref<Weapon> _weapon;

    bool _isReloading = false;
    bool _filled = false;   ///< Drawn before: its rounds are its own from then on.
    float _reloadTime = 0;  ///< Seconds that the running reload takes, 0 when none runs.
    Engine::Ref<IWeaponAnimator> _weaponAnimator;
    Engine::SequenceHandle _reloadRoutine;
};

}  // namespace Trivex
