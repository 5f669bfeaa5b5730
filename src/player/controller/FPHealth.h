#pragma once

#include "engine/audio/AudioClip.h"
#include "player/controller/DeathCamera.h"
#include "player/controller/HealthRegenerationSystem.h"
#include "player/controller/IHealth.h"

enum class DamageCause;
class FPSoundScript;
class RemoteBodyManager;
namespace Engine {
class ParticleSystem;
}

namespace Trivex {

class IPlayerController;

/// The local player's health: spawn protection, damage from bullets, blasts and falls, and death in a team match. A
/// mission watches `IsAlive` instead, and can bring the player back.
class FPHealth : public Engine::Component, public IHealth {
public:
    /// The damage for a fall between two heights, neither included.
    struct FallDamageProperties {
        static void Describe(Engine::Type<FallDamageProperties>& type);
        static FallDamageProperties Empty() { return {}; }

        bool operator==(const FallDamageProperties&) const = default;

        int damage = 0;
        float minHeight = 0, maxHeight = 0;  ///< Metres.
    };

    /// The settings for a picture effect of damage. The HUD shows damage instead.
    struct DamageCameraEffect {
        static void Describe(Engine::Type<DamageCameraEffect>& type);

        float startPoint = 50, resetSmooth = 10, chromaticAberrationSpeed = 2;
        float vignetteSmooth = 10, vignetteMinValue = 0.3f, vignetteMaxValue = 0.5f;
    };

    static void Describe(Engine::Type<FPHealth>& type);

    int Health() const { return _health; }
    int GetHealth() const override { return _health; }
    void SetHealth(int value) override { Store(Engine::Math::Clamp(value, _minHealth, _maxHealth)); }
    int GetMaxHealth() const override { return _maxHealth; }
    void SetMaxHealth(int value) override { _maxHealth = value; }
    int GetMinHealth() const { return _minHealth; }
    void SetMinHealth(int value) { _minHealth = std::max(value, 0); }
    float GetHealthPercent() const;
    bool IsAlive() const override { return _health > 0; }
    bool IsProtectEnable() const { return _protectTime > 0; }
    void Relive() { Store(_maxHealth); }

    void TakeDamage(int amount) override;
    void TakeDamage(int amount, Engine::Object* from) override;
    bool TakeDamage(const DamageData& data) override;
    /// What bullets are multiplied by. It grows with the player's wins, and is fixed at its first use.
    float DamageFactor();

    IPlayerController* GetControllerCallbacks() const { return _controller; }
    HealthRegenerationSystem& GetRegenerationSystem() { return _regenerationSystem; }
    DeathCamera& GetDeathCamera() { return _deathCamera; }
    DamageCameraEffect& GetDamageCameraEffect() { return _damageCameraEffect; }
    bool RegenirationIsActive() const { return _useRegeniration; }
    void RegenirationActive(bool value) { _useRegeniration = value; }
    const std::vector<FallDamageProperties>& GetFallDamageProperties() const { return _fallDamageProperties; }
    void SetFallDamagePropertiesRange(const std::vector<FallDamageProperties>& value) { _fallDamageProperties = value; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    Engine::Sequence ProtectedRoutine();
    /// The message of a bot's melee blow.
    void Damage(float amount) { TakeDamage(Engine::Math::RoundToInt(amount)); }
    /// The message of a bot's blast, which every collider of the body it reaches receives: the body takes one a frame.
    void SingleHitBoxDamage(float amount);
    void FallDamageProcessing(bool isGrounded);

    bool CanBeHurt() const { return IsAlive() && !IsProtectEnable(); }
    void TakePlainDamage(int amount, DamageCause cause);
    void Suffer(int amount, const DamageData& blow);
    void Flinch();
    /// A blow without a `From` has no killer, and one without a `SourceActor` no team or country.
    void Die(const DamageData& blow);
    /// Made by the match's template, which the match destroys at the respawn.
    void ShowKillCamera(const DamageData& blow) const;

    void Store(int value);
    void PlayRestoreEffect() const;

    int _health = 100, _maxHealth = 100;
    int _minHealth = 0;  ///< Damage goes no lower.
    std::int64_t _lastBlastFrame = -1;
    bool _useRegeniration = false;
    std::vector<FallDamageProperties> _fallDamageProperties;
    HealthRegenerationSystem _regenerationSystem;
    DeathCamera _deathCamera;
    DamageCameraEffect _damageCameraEffect;
    Engine::Ref<Engine::ParticleSystem> _healthRestoreEffect;
    Engine::Ref<Engine::AudioClip> _healthRestoreSound;
    Engine::Ref<RemoteBodyManager> _bodyManager;  ///< What is left lying in a team match.

    Engine::Ref<IPlayerController> _controller;
    Engine::Ref<FPSoundScript> _soundScript;
    float _lastHeightPosition = 0;  ///< The highest point of the current fall.
    int _protectTime = 0;           ///< Seconds left.
    bool _canShowEffect = false;
    std::optional<float> _damageFactor;
};

}  // namespace Trivex
