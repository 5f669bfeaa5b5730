/*
 * Carries a pooled projectile from launch to its return to the pool. Enabling it starts a lifetime
 * timer; the first contact that counts stops the timer, leaves a mark, and either damages the
 * struck object or sets off the blast. The projectile is then hidden and held still until the
 * longest effect has ended, and despawned after that. OnDespawned undoes what the strike changed,
 * so a new change made by a strike has to be restored there before the next flight.
 */
#include "player/weapons/PhysicsBullet.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Pool.h"
#include "framework/audio/AudioSourceExtension.h"
#include "match/bots/combat/HitBox.h"
#include "player/controller/IHealth.h"
#include "player/controller/ShakeCamera.h"

using namespace Engine;

namespace Trivex {
namespace {

constexpr float BlastLift = 1;

}  // namespace

REGISTER_TYPE(PhysicsBullet);

void PhysicsBullet::Describe(Type<PhysicsBullet>& type) {
    type.Field("bulletType", &PhysicsBullet::_bulletType)
        .Field("bullet", &PhysicsBullet::_bullet)
        .Field("model", &PhysicsBullet::_model)
        .Field("damage", &PhysicsBullet::_damage)
        .Field("delay", &PhysicsBullet::_delay)
        .Field("numberBullet", &PhysicsBullet::_numberBullet)
        .Field("variance", &PhysicsBullet::_variance)
        .Field("explosionEffect", &PhysicsBullet::_explosionEffect)
        .Field("explosionSound", &PhysicsBullet::_explosionSound)
        .Field("explosionRadius", &PhysicsBullet::_explosionRadius)
        .Field("explosionPower", &PhysicsBullet::_explosionPower)
        .Field("explosionShake", &PhysicsBullet::_explosionShake)
        .Field("explosionLayer", &PhysicsBullet::_explosionLayer)
        .Field("decalProperties", &PhysicsBullet::_decalProperties)
        .Field("ignoreTags", &PhysicsBullet::_ignoreTags)
        .Readout("explosioned", &PhysicsBullet::_explosioned);
}

void PhysicsBullet::OnCreate() {
    _audioSource = Find<AudioSource>();
    _rigidbody = Find<RigidBody>();
}

void PhysicsBullet::OnEnable() {
    // A timer left from an earlier flight would despawn this one too soon.
    _startDelay.Stop();
    _startDelay = Start(StartDelay(_delay));
}

void PhysicsBullet::OnDespawned() {
    if (_bullet) _bullet->SetActive(true);
    // If this stayed set, the next flight would ignore its contacts.
    _explosioned = false;
    if (_rigidbody) _rigidbody->WakeUp();
}

void PhysicsBullet::OnCollisionEnter(const Collision& contact) {
    // A collider on a child part leads to the object that has the body, and a standard bullet's
    // damage goes there. The ignored tags are compared with the collider's own object.
    Object& struck = contact.other.Body() ? contact.other.Body()->Owner() : contact.other.Owner();
    if (_explosioned || std::ranges::count(_ignoreTags, contact.other.Owner().Tag()) > 0) return;

    // Set before the effects, so that later contacts of the same flight do no second damage while
    // they play out.
    _explosioned = true;
    Log::Debug("Collision Detected!{}", struck.Name());
    const float impactLength = LeaveMark(contact);
    if (_bulletType == BulletType::Rocket) {
        Explosion();
        ShakeCamera::Shake(_explosionShake);
        AudioSourceExtension::PlayOneShotExt(_audioSource, _explosionSound);
        if (_explosionEffect) _explosionEffect->Play();
    } else {
        ApplyDamage(struck);
    }
    // An impact sound of 0.4 s, an explosion sound of 2.5 s and an effect of 1.8 s give a wait of
    // 2.5 s; missing ones count as 0.
    Start(DisableTimeout(std::max({impactLength, _explosionSound ? _explosionSound->Length() : 0,
                                   _explosionEffect ? _explosionEffect->Duration() : 0})));
}

float PhysicsBullet::LeaveMark(const Collision& contact) {
    const DecalProperty& surface = DecalHelper::GetDecalPropertyBySurface(_decalProperties, contact);
    if (const Object* decal = surface.GetRandomDecal())
        Pool::Spawn(*decal, contact.point, Math::LookRotation(contact.normal));

    AudioClip* sound = surface.GetRandomSound();
    // The decal is placed by now; a silent impact adds nothing to the wait.
    if (!sound || !_audioSource) return 0;

    _audioSource->clip = sound;
    AudioSourceExtension::PlayExt(_audioSource);
    return sound->Length();
}

void PhysicsBullet::ApplyDamage(Object& target) const {
    if (auto* health = target.Find<IHealth>()) health->TakeDamage(_damage);
}

void PhysicsBullet::Explosion() {
    const Vec3 center = Owner().Position();
    for (const Collider* collider : Physics::OverlapSphere(center, _explosionRadius, _explosionLayer)) {
        // The blast does harm by two ways: IHealth on the collider's object, and a HitBox, which
        // takes the amount as a float.
        ApplyDamage(collider->Owner());
        if (auto* hitBox = collider->Find<Ostrel::HitBox>()) hitBox->ApplyDamage(static_cast<float>(_damage));
        if (auto* body = collider->Find<RigidBody>())
            body->AddExplosionForce(_explosionPower, center, _explosionRadius, BlastLift, ForceMode::Impulse);
    }
}

Sequence PhysicsBullet::StartDelay(float delay) {
    co_await Seconds(delay);
    if (_rigidbody) _rigidbody->SetKinematic(false);
    Pool::Despawn(&Owner());
}

Sequence PhysicsBullet::DisableTimeout(float delay) {
    // Otherwise the lifetime could run out in mid-effect and despawn the projectile before its
    // sound has ended.
    _startDelay.Stop();
    if (_bullet) _bullet->SetActive(false);
    if (_rigidbody) {
        _rigidbody->SetVelocity(Vec3(0));
        _rigidbody->Sleep();
    }
    co_await Seconds(delay);
    Pool::Despawn(&Owner());
}

}  // namespace Trivex
