#pragma once

#include "engine/scene/Component.h"
#include "match/kit/CharacterRagdollSystem.h"
#include "player/controller/HealthRegenerationSystem.h"
#include "player/controller/IHealth.h"

namespace Trivex {

/// A kit bot's health. It takes plain damage only, and its ragdoll follows whether it is alive.
class AIHealth : public Engine::Component, public IHealth {
public:
    static void Describe(Engine::Type<AIHealth>& type);

    int GetHealth() const override { return health; }
    /// Not clamped.
    void SetHealth(int value) override { health = value; }
    int GetMaxHealth() const override { return maxHealth; }
    void SetMaxHealth(int value) override { maxHealth = value; }
    bool IsAlive() const override { return health > 0; }
    void TakeDamage(int amount) override;
    void TakeDamage(int amount, Engine::Object* /*from*/) override { TakeDamage(amount); }
    /// Refused: nobody earns a kit bot's kill.
    bool TakeDamage(const DamageData& /*data*/) override { return false; }

    int GetMinHealth() const { return minHealth; }
    void SetMinHealth(int value) { minHealth = value; }
    HealthRegenerationSystem& GetRegenerationSystem() { return regenerationSystem; }
    bool RegenirationActive() const { return useRegeniration; }
    void RegenirationActive(bool value) { useRegeniration = value; }

private:
    void OnCreate() override;
    void OnLateFrame() override;

    int health = 100, maxHealth = 100, minHealth = 0;
    bool useRegeniration = false;
    HealthRegenerationSystem regenerationSystem;
    Engine::Ref<IRagdollCallbacks> ragdollSystem;
};

}  // namespace Trivex
