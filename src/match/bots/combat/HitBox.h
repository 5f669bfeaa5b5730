#pragma once

#include "match/bots/combat/HealthScript.h"

namespace Engine {
class Material;
class ModelRenderer;
}  // namespace Engine

namespace Ostrel {

/// One body part of a bot. It scales the damage that it takes and hands it to the bot's health.
class HitBox : public Engine::Component {
public:
    static void Describe(Engine::Type<HitBox>& type);

    bool IsAlive() const { return _myScript && _myScript->IsAlive(); }
    Ostrel::HealthScript* HealthScript() const { return _myScript; }
    QMFramework::RagdollManager* RagdollManager() const { return _ragdollManager; }
    /// A member of `BodyParts`.
    int Index() const { return _index; }
    /// Of the damage that came without a record.
    float DamageTakenThisFrame() const { return _damageTakenThisFrame; }

    /// False when the health refused it.
    bool ApplyDamage(DamageData record);
    void ApplyDamage(float amount);
    /// Also pushes the part, a frame later.
    void ApplyDamage(float amount, float force, Engine::Vec3 direction);
    /// Also makes the part flinch.
    void ApplyDamage(const QMFramework::HitInfo& hit);
    void Damage(const QMFramework::HitInfo& hit);
    void SingleHitBoxDamage(float amount);

private:
    void OnCreate() override;

    Engine::Sequence StoreDamageTakenRecently(float amount);
    Engine::Sequence PushNextFrame(Engine::Vec3 impulse);

    float _damageMultiplyer = 1;
    Engine::Vec3 _addForceVector{0};  ///< Nothing reads it.
    int _index = -1;
    bool _canDoSingleHealthBoxDamage = true;
    Engine::Ref<Ostrel::HealthScript> _myScript;
    Engine::Ref<QMFramework::RagdollManager> _ragdollManager;

    Engine::Ref<Engine::RigidBody> _myRigidBody;
    float _damageTakenThisFrame = 0;
};

/// Changes a body part's look when a heavy blow to it kills the bot. It must stand where the brain's messages reach it.
class DismembermentScript : public Engine::Component {
public:
    static void Describe(Engine::Type<DismembermentScript>& type);

private:
    void OnAIDeath();

    bool _isEnabled = true;
    Engine::Ref<HitBox> _myHitBox;
    float _damageMinimum = 1;
    Engine::Ref<Engine::ModelRenderer> _myRenderer;
    std::vector<Engine::Ref<Engine::Material>> _materialSet;
    Engine::Ref<Engine::Object> _effect, _effectSpawn;
    bool _shouldParentEffectToSpawn = false;
};

}  // namespace Ostrel
