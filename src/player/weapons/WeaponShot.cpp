/*
 * Carries out one shot, from spread to ejected shell. DoShoot takes the ray or the projectile path
 * by bullet type, and both loop over the pellets, scattering the object they start from before
 * each one. A ray's hit goes through Strike to SendDamage, whose answer decides whether a mark, a
 * sound and a push follow; a tracer is then launched, hit or miss. Rays and their pushes work from
 * _firePoint, tracers and projectiles from _muzzle.
 */
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Pool.h"
#include "framework/audio/AudioSourceExtension.h"
#include "match/bots/combat/HitBox.h"
#include "match/modes/DamageData.h"
#include "match/modes/GameManagerMultiPlayer.h"
#include "match/room/QMNetwork.h"
#include "player/controller/HitInfo.h"
#include "player/controller/IHealth.h"
#include "player/inventory/Weapon.h"
#include "player/inventory/WeaponID.h"
#include "player/weapons/Crosshair.h"
#include "player/weapons/IWeaponReloading.h"
#include "player/weapons/PhysicsBullet.h"
#include "player/weapons/RayBullet.h"
#include "player/weapons/SpreadProperties.h"
#include "player/weapons/WeaponShootingBullet.h"
#include "player/weapons/WeaponShootingSystem.h"
#include "progression/items/WeaponData.h"

using namespace Engine;

namespace Trivex {
namespace {

// Each shot draws its pitch between this and 1, then multiplies it by the time scale: at half
// speed the range is 0.47 to 0.5.
constexpr float LowestPitch = 0.94f;
constexpr float ShellLifetime = 5;

/// Turns the origin of a shot for its next pellet. A single bullet keeps the weapon's spread.
void Scatter(Object& origin, const IBullet& bullet) {
    // The local rotation is replaced, not added to, so pellets don't drift further out one after
    // another. A variance of 3 asks for a rotation between -3 and 3 each time.
    if (bullet.GetNumberBullet() > 1)
        origin.SetLocalRotation(SpreadProperties::GetSpreadRotation(-bullet.GetVariance(), bullet.GetVariance()));
}

}  // namespace

void WeaponShootingSystem::DoShoot() {
    Guarded(this, [this] {
        // Has to come before the bullets, which read the direction of their origin as they leave;
        // the rotation is reset once they are gone.
        if (_spreadProperties) _spreadProperties->ApplySpread(WeaponActionState::Attack);
        _bulletType == BulletType::RayBullet ? RayBulletShootingProcess() : PhysicsBulletShootingProcess();

        if (const AudioClip* sound = _soundProperties.GetRandomFireSound(); sound && _audioSource) {
            _audioSource->pitch = Random::Range(LowestPitch, 1.0f) * Time::Scale();
            AudioSourceExtension::PlayOneShotExt(_audioSource, sound);
        }
        // Taken once for the whole shot, however many pellets it had. If firing throws, this and
        // the Shoted event are skipped.
        _weaponReloading->BulletSubtraction();
        if (_fireEffects.muzzleFlash) _fireEffects.muzzleFlash->Play();
        EjectShell();

        if (_spreadProperties) _spreadProperties->ResetRotation();
        Shoted.Raise();
    });
}

void WeaponShootingSystem::RayBulletShootingProcess() {
    // Every pellet carries the weapon's full damage: 8 pellets at 10 damage offer 80 if all of
    // them hit.
    for (int pellet = 0; pellet < _rayBullet->GetNumberBullet(); ++pellet) {
        Scatter(*_firePoint, *_rayBullet);
        const auto hit = Physics::Raycast({_firePoint->Position(), _firePoint->Forward()}, _fireRange);
        if (hit) Strike(*hit);
        LaunchTracer(hit);
    }
}

void WeaponShootingSystem::Strike(const Physics::Hit& hit) {
    Object& target = hit.Target();
    const DecalProperty& surface = DecalHelper::GetDecalPropertyBySurface(_rayBullet->GetDecalProperties(), hit);
    const int damage = _weapon->Data()->ParamsMod().Damage();
    // False comes back only from a living hit box that refused the damage, and then the hit leaves
    // no trace. A wall or a dead body gives true.
    if (!SendDamage({.Damage = damage, .HitTransfrom = &target, .HitPoint = hit.point, .HitFrom = _firePoint})) return;

    // Made a child of the target so that the mark moves along with it.
    if (const Object* decal = surface.GetRandomDecal())
        Pool::Spawn(*decal, hit.point, Math::LookRotation(hit.normal)).SetParent(&target);
    AudioSourceExtension::PlayClipAtPointEx(_audioSource, surface.GetRandomSound(), hit.point);
    // A velocity change ignores mass, so light and heavy bodies get the same push.
    if (auto* body = target.Find<RigidBody>())
        body->AddForceAt(_firePoint->Forward() * _fireImpulse, hit.point, ForceMode::VelocityChange);
}

bool WeaponShootingSystem::SendDamage(const QMFramework::HitInfo& hit) {
    // Only a hit box takes a ray's damage or refuses it; anything else is just marked and pushed.
    auto* hitBox = hit.HitTransfrom->Find<Ostrel::HitBox>();
    // A dead hit box takes no more damage, but true still lets the shot mark and push the body.
    if (!hitBox || !hitBox->IsAlive()) return true;

    const GameManagerMultiPlayer* match = GameManagerMultiPlayer::Instance();
    const bool taken = hitBox->ApplyDamage(DamageData{.Damage = hit.Damage,
                                                      .From = QMNetwork::NickName(),
                                                      .Cause = DamageCause::Player,
                                                      .Dirction = hit.Direction(),
                                                      .GunId = _weapon->ID(),
                                                      .Actor = &QMNetwork::LocalPlayer(),
                                                      .SourceActor = match ? match->LocalActor : nullptr});
    // The crosshair confirms only damage that was accepted, not every hit on a body.
    if (taken && _crosshair) _crosshair->PlayHitEffect();
    Log::Debug("HitBox {}", Owner().Name());
    return taken;
}

void WeaponShootingSystem::SendDamage(Object& target, int amount) {
    if (auto* health = target.Find<IHealth>()) {
        Log::Debug("Health {}", target.Name());
        health->TakeDamage(amount);
    }
    // Not an alternative to the health above: a target that has both components gets the amount
    // through each.
    if (auto* hitBox = target.Find<Ostrel::HitBox>()) hitBox->ApplyDamage(static_cast<float>(amount));
}

void WeaponShootingSystem::LaunchTracer(const std::optional<Physics::Hit>& hit) {
    if (!_bullet || !_muzzle) return;

    auto& tracer = Pool::Spawn(*_bullet, _muzzle->Position(), {}).Require<WeaponShootingBullet>();
    // A miss flies along the fire point's direction, not the muzzle's, to follow the ray just
    // cast. This must happen before the next pellet turns the fire point again.
    hit ? tracer.SetTarget(hit->point) : tracer.SetForward(_firePoint->Forward());
}

void WeaponShootingSystem::PhysicsBulletShootingProcess() {
    for (int pellet = 0; pellet < _physicsBullet->GetNumberBullet(); ++pellet) {
        Scatter(*_muzzle, *_physicsBullet);
        const Object& projectile = Pool::Spawn(_physicsBullet->Owner(), _muzzle->Position(), _muzzle->Rotation());
        // An impulse is divided by mass, unlike a ray's push: 10 on a body of mass 2 gives 5
        // metres a second.
        if (auto* body = projectile.Find<RigidBody>())
            body->AddForce(_muzzle->Forward() * _fireImpulse, ForceMode::Impulse);
    }
}

void WeaponShootingSystem::EjectShell() {
    const Object* spot = _fireEffects.shellSpot;
    if (!spot || !_fireEffects.shellPrefab) return;

    Object& shell = Pool::Spawn(*_fireEffects.shellPrefab, spot->Position(), spot->Rotation(), _firePoint);
    shell.SetLocalScale(_fireEffects.shellScale);
    Pool::Despawn(&shell, ShellLifetime);

    auto& body = shell.Require<RigidBody>();
    // A pooled shell can still have the motion of its last use, which would add to the new
    // ejection.
    body.SetVelocity(Vec3(0));
    body.SetAngularVelocity(Vec3(0));
    body.AddForce(spot->Forward() * _fireEffects.shellEjectVelocity);
    if (_fireEffects.shellEjectSpin <= 0) return;

    const Vec3 spin = Math::EulerAngles(Random::Rotation()) * _fireEffects.shellEjectSpin;
    // Flipping the sign half of the time lets shells tumble either way.
    body.AddTorque(Random::Value() > 0.5f ? -spin : spin, ForceMode::VelocityChange);
}

}  // namespace Trivex
