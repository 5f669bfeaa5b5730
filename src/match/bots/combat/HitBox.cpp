/*
 * Passes hits on one body part to the bot's health, and pushes the part or makes it flinch where
 * the hit calls for it. Plain amounts and HitInfo hits are also added to a sum that lasts one
 * frame. When the bot dies, the dismemberment component reads that sum to decide whether the part
 * changes its look, so the sum is raised before the health is told of the blow.
 */
#include "match/bots/combat/HitBox.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/ModelRenderer.h"
#include "match/bots/ragdoll/RagdollManager.h"
#include "match/hud/HUDDamage.h"
#include "match/modes/DamageData.h"

using namespace Engine;

namespace Ostrel {

REGISTER_TYPE(HitBox);

void HitBox::Describe(Type<HitBox>& type) {
    // The name "Damage" is bound to the plain float overload of ApplyDamage, so a call by that
    // name goes through the multiplier.
    type.Field("damageMultiplyer", &HitBox::_damageMultiplyer)
        .Field("addForceVector", &HitBox::_addForceVector)
        .Field("index", &HitBox::_index)
        .Field("canDoSingleHealthBoxDamage", &HitBox::_canDoSingleHealthBoxDamage)
        .Field("myScript", &HitBox::_myScript)
        .Field("ragdollManager", &HitBox::_ragdollManager)
        .Method("SingleHitBoxDamage", &HitBox::SingleHitBoxDamage)
        .Method<void (HitBox::*)(float)>("Damage", &HitBox::ApplyDamage);
}

// The record is a copy, so the caller's own stays unscaled. Rounding is downwards: 25 at a
// multiplier of 1.5 gives 37.5 and is passed on as 37.
bool HitBox::ApplyDamage(DamageData record) {
    record.HitboxIndex = _index;
    record.Damage = Math::FloorToInt(_damageMultiplyer * static_cast<float>(record.Damage));
    return _myScript && _myScript->Damage(record);
}

void HitBox::ApplyDamage(float amount) {
    if (!_myScript) return;

    Start(StoreDamageTakenRecently(_damageMultiplyer * amount));
    _myScript->Damage(_damageMultiplyer * amount);
}

// The push is started before the test for a health script, so a part without one still moves.
void HitBox::ApplyDamage(float amount, float force, Vec3 direction) {
    Start(PushNextFrame(direction * force));
    ApplyDamage(amount);
}

void HitBox::ApplyDamage(const QMFramework::HitInfo& hit) {
    constexpr float FlinchSpeed = 8;
    if (!IsAlive()) return;

    Damage(hit);
    HUDDamage::Show(Math::FloorToInt(hit.RealDamage()), Owner(), hit.HitPoint, hit.Multiply);
    if (_ragdollManager) _ragdollManager->startHitReaction({_index}, -hit.Direction() * FlinchSpeed, false);
}

void HitBox::Damage(const QMFramework::HitInfo& hit) {
    if (!_myScript) return;

    Start(PushNextFrame(hit.Direction() * hit.Force));
    Start(StoreDamageTakenRecently(hit.RealDamage()));
    _myScript->Damage(hit);
}

// Neither path applies the multiplier.
void HitBox::SingleHitBoxDamage(float amount) {
    if (_myScript) _canDoSingleHealthBoxDamage ? _myScript->SingleHitBoxDamage(amount) : _myScript->Damage(amount);
}

void HitBox::OnCreate() {
    _myRigidBody = Find<RigidBody>();
    if (!_myScript) _myScript = FindInParents<Ostrel::HealthScript>();
    if (!_ragdollManager) _ragdollManager = FindInParents<QMFramework::RagdollManager>();
}

Sequence HitBox::StoreDamageTakenRecently(float amount) {
    _damageTakenThisFrame += amount;
    co_await NextFrame();
    // Takes back its own amount instead of clearing the sum, so hits of a later frame survive: 10
    // now and 15 a frame later leave 15 once the first has expired.
    _damageTakenThisFrame -= amount;
}

Sequence HitBox::PushNextFrame(Vec3 impulse) {
    co_await NextFrame();
    if (_myRigidBody) _myRigidBody->AddForce(impulse, ForceMode::Impulse);
}

REGISTER_TYPE(DismembermentScript);

void DismembermentScript::Describe(Type<DismembermentScript>& type) {
    type.Field("isEnabled", &DismembermentScript::_isEnabled)
        .Field("myHitBox", &DismembermentScript::_myHitBox)
        .Field("damageMinimum", &DismembermentScript::_damageMinimum)
        .Field("myRenderer", &DismembermentScript::_myRenderer)
        .Field("materialSet", &DismembermentScript::_materialSet)
        .Field("effect", &DismembermentScript::_effect)
        .Field("effectSpawn", &DismembermentScript::_effectSpawn)
        .Field("shouldParentEffectToSpawn", &DismembermentScript::_shouldParentEffectToSpawn)
        .Method("OnAIDeath", &DismembermentScript::OnAIDeath);
}

void DismembermentScript::OnAIDeath() {
    // The minimum itself is not enough: with 1, a sum of 1 changes nothing and 1.5 does.
    if (!_isEnabled || !_myHitBox || _myHitBox->DamageTakenThisFrame() <= _damageMinimum) return;

    if (_myRenderer) _myRenderer->SetMaterials(_materialSet);
    if (!_effect || !_effectSpawn) return;

    Instantiate(*_effect, _effectSpawn->Position(), _effectSpawn->Rotation(),
                _shouldParentEffectToSpawn ? _effectSpawn.Get() : nullptr);
}

}  // namespace Ostrel
