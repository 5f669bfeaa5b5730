/*
 * Flies a pooled bullet by casting a ray over the stretch it covers in each frame, so that a fast
 * one cannot jump over a thin obstacle. `Setup` supplies the shot's data, starts the lifetime and
 * takes the first step at once; `OnFrame` takes the others until something is hit. `Strike` then
 * deals damage, leaves a mark, pushes the body and returns the bullet to the pool. A bullet with a
 * target also turns towards it and goes off when close enough.
 */
#include "match/bots/combat/BulletScript.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/Ribbon.h"
#include "engine/scene/Pool.h"
#include "framework/audio/SoundManager.h"
#include "match/bots/brain/ControllerScript.h"
#include "match/bots/combat/HitBox.h"
#include "match/modes/DamageData.h"
#include "player/controller/IHealth.h"
#include "player/weapons/DecalProperties.h"

using namespace Engine;

namespace Ostrel {

REGISTER_TYPE(BulletScript);

void BulletScript::Describe(Type<BulletScript>& type) {
    type.Field("speed", &BulletScript::_speed)
        .Field("layerMask", &BulletScript::_layerMask)
        .Field("maxLifeTime", &BulletScript::_maxLifeTime)
        .Field("bulletForce", &BulletScript::_bulletForce)
        .Field("decalProperties", &BulletScript::_decalProperties)
        .Field("hitEffect", &BulletScript::_hitEffect)
        .Field("homingTrackingSpeed", &BulletScript::_homingTrackingSpeed)
        .Field("minDistToDetonate", &BulletScript::_minDistToDetonate)
        .Field("trailRender", &BulletScript::_trailRender)
        .Field("particleSystem", &BulletScript::_particleSystem)
        .Readout("target", &BulletScript::_target);
}

void BulletScript::Setup(std::shared_ptr<const BulletData> bulletData) {
    _bulletData = std::move(bulletData);
    Start(Expire());
    Step();
}

std::optional<DamageData> BulletScript::BuildBaseDamageData() const {
    if (!_bulletData) return std::nullopt;

    DamageData damage{.Damage = Math::ToInt(_bulletData->Damage),
                      .Dirction = _bulletData->Position,
                      .GunId = _bulletData->WeaponId,
                      .SourceActor = _bulletData->ShooterActor};
    // Without a shooter, `From` and `Cause` keep their defaults.
    if (const MultiPlayer* shooter = damage.SourceActor.get()) {
        damage.From = shooter->Name;
        damage.Cause = shooter->IsRealPlayer ? DamageCause::Player : DamageCause::Bot;
    }
    return damage;
}

void BulletScript::OnFrame() {
    // `Strike` takes several frames, during which the bullet has to stay where it hit; another
    // step could hit something again.
    if (!_hitted) Step();
}

void BulletScript::OnSpawned() {
    if (_trailRender) _trailRender->SetEnabled(true);
}

void BulletScript::OnDespawned() {
    if (_trailRender) _trailRender->SetEnabled(false);
    if (_particleSystem) _particleSystem->SetEmitting(true);
    // The same object is used for later shots. If this stayed set, `OnFrame` would never move the
    // next one; the emission that `Strike` switched off is restored above for the same reason.
    _hitted = false;
    _bulletData = nullptr;
    _target = nullptr;
}

void BulletScript::Step() {
    const Ray path{Owner().Position(), Owner().Forward()};
    // At a speed of 300 and a frame of 0.02 seconds, the ray reaches 6 ahead. A hit at 4 stops the
    // bullet there; otherwise it moves the full 6.
    const float length = _speed * Time::Delta();
    const std::optional<Physics::Hit> hit = Physics::Raycast(path, length, _layerMask);
    Owner().SetPosition(hit ? hit->point : path.At(length));
    if (hit) Start(Strike(*hit));
    if (_target) Home();
}

void BulletScript::Home() {
    const Quat targetRotation = Math::LookRotation(_target->Position() - Owner().Position());
    // Turns by a share of the angle that remains: a tracking speed of 3 and a frame of 0.02
    // seconds give 0.06 of it. The turn is therefore quick while the bullet is far off course and
    // slows as it lines up.
    Owner().SetRotation(Math::Slerp(Owner().Rotation(), targetRotation, _homingTrackingSpeed * Time::Delta()));
    if (!IsWithin(Owner().Position(), _target->Position(), _minDistToDetonate)) return;

    if (_hitEffect) Pool::Spawn(*_hitEffect, Owner().Position(), Owner().Rotation());
    Pool::Despawn(&Owner());
}

Sequence BulletScript::Expire() {
    co_await Seconds(_maxLifeTime);
    // Only a bullet with a target shows its effect when its time runs out; the others just
    // disappear.
    if (_target && _hitEffect) Instantiate(*_hitEffect, Owner().Position(), Owner().Rotation());
    Pool::Despawn(&Owner());
}

Sequence BulletScript::Strike(Physics::Hit hit) {
    // Set before the first wait, so that `OnFrame` takes no further step in the meantime.
    _hitted = true;
    const bool damaged = DealDamage(hit);
    // A frame later the victim of a killing shot is a ragdoll, and can be pushed.
    co_await NextFrame();
    // The collider is tested after the wait, and again before the push, as what was hit may be
    // gone a frame later.
    if (damaged && _decalProperties && hit.collider) {
        Mark(hit);
        co_await NextFrame();
    }

    // The force follows the bullet's flight and acts at the point of impact, so a hit away from
    // the centre of mass also makes the body spin.
    if (RigidBody* body = hit.collider ? hit.Body() : nullptr)
        body->AddForceAt(Owner().Forward() * _bulletForce, hit.point, ForceMode::Impulse);
    if (_particleSystem) _particleSystem->SetEmitting(false);
    Pool::Despawn(&Owner());
}

// False when the bullet has no data or the victim has neither component; `Strike` then leaves no
// mark, but still pushes the body.
bool BulletScript::DealDamage(const Physics::Hit& hit) const {
    const std::optional<DamageData> damage = BuildBaseDamageData();
    if (!damage) return false;

    const Object& victim = hit.Target();
    bool damaged = false;
    if (auto* health = victim.Find<Trivex::IHealth>()) damaged = health->TakeDamage(*damage);
    if (auto* hitBox = victim.Find<HitBox>()) damaged = hitBox->ApplyDamage(*damage);
    return damaged;
}

// Needs `_decalProperties`, which `Strike` has tested. A surface without a decal still has its
// sound played.
void BulletScript::Mark(const Physics::Hit& hit) const {
    const Trivex::DecalProperty& surface = Trivex::DecalHelper::GetDecalPropertyBySurface(_decalProperties, hit);
    // Turning the decal to look along the normal lays it flat against the surface.
    if (const Object* decal = surface.GetRandomDecal()) Pool::Spawn(*decal, hit.point, Math::LookRotation(hit.normal));
    QMFramework::SoundManager::PlayClipAt(surface.GetRandomSound(), hit.point, 1);
}

}  // namespace Ostrel
