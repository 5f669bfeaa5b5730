/*
 * Waits, explodes once and removes the grenade when its effect and sounds are over. StartDelay
 * runs through all of this in order. Explosion looks up a distance band for each collider in reach
 * and applies its damage and push, then starts the shake, effect and sound, and MarkGround leaves
 * a decal and a surface sound below.
 */
#include "player/weapons/Grenade.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/audio/AudioSourceExtension.h"
#include "match/bots/combat/HitBox.h"
#include "player/controller/ShakeCamera.h"
#include "player/controller/UMathf.h"
#include "player/pool/PoolManager.h"

using namespace Engine;

namespace Trivex {

REGISTER_TYPE(Grenade);

void Grenade::Describe(Type<Grenade>& type) {
    type.Field("grenadeObject", &Grenade::_grenadeObject)
        .Field("radius", &Grenade::_radius)
        .Field("explosionEffect", &Grenade::_explosionEffect)
        .Field("explosionSound", &Grenade::_explosionSound)
        .Field("explosionLayer", &Grenade::_explosionLayer)
        .Field("explosionProperties", &Grenade::_explosionProperties)
        .Field("decalProperties", &Grenade::_decalProperties)
        .Field("delay", &Grenade::_delay);
}

Sequence Grenade::StartDelay(float delay) {
    co_await Seconds(delay);
    // The owner itself stays active until the end, since the sounds and this sequence still need
    // it.
    if (_grenadeObject) _grenadeObject->SetActive(false);
    Explosion();

    // Asked for only after Explosion, because MarkGround may have put another clip on the source.
    co_await Seconds(LingerTime());
    Destroy(Owner());
    Owner().SetActive(false);
}

void Grenade::Explosion() {
    const Vec3 center = Owner().Position();
    for (const Collider* collider : Physics::OverlapSphere(center, _radius, _explosionLayer)) {
        // Measured to the object's position, not to its nearest surface. With a radius of 5, a
        // wall centred 8 metres away can be touched by the sphere and is then looked up at 8.
        const ExplosionProperty& band = GetProjectileExplosion(Math::Distance(center, collider->Owner().Position()));
        if (auto* hitBox = collider->Find<Ostrel::HitBox>()) hitBox->ApplyDamage(static_cast<float>(band.GetDamage()));
        // Checked apart from the hit box, so one collider can take both damage and a push.
        if (auto* body = collider->Find<RigidBody>())
            body->AddExplosionForce(band.GetImpulse(), center, _radius, band.GetUpwardsModifier(), ForceMode::Impulse);
    }

    ShakeCamera::Shake(ShakeCamera::ExplosionShakeProperties());
    if (_explosionEffect) _explosionEffect->Play();
    AudioSourceExtension::PlayOneShotExt(_audioSource, _explosionSound);
    MarkGround();
}

const ExplosionProperty& Grenade::GetProjectileExplosion(float distance) const {
    if (!_explosionProperties) return ExplosionProperty::Empty;

    // Bands include both ends, so the first wins where two meet: with 0 to 5 and 5 to 10, a
    // distance of exactly 5 takes the first.
    for (const ExplosionProperty& band : _explosionProperties->GetProperties()) {
        if (UMathf::InRange(distance, band.GetMinDistance(), band.GetMaxDistance())) return band;
    }
    return ExplosionProperty::Empty;
}

void Grenade::MarkGround() {
    // The ray is only as long as the blast radius, so a burst higher up leaves no mark.
    const auto ground = Physics::Raycast({Owner().Position(), Axis::Down}, _radius);
    if (!ground) return;

    const DecalProperty& surface = DecalHelper::GetDecalPropertyBySurface(_decalProperties, *ground);
    // The decal looks along the ground's normal, and so lies flat on a slope too.
    if (Object* decal = surface.GetRandomDecal())
        PoolManager::Instantiate(*decal, ground->point, Math::LookRotation(ground->normal));
    if (AudioClip* sound = surface.GetRandomSound(); sound && _audioSource) {
        // LingerTime reads this clip later, so the grenade stays until the surface sound has
        // ended.
        _audioSource->clip = sound;
        _audioSource->Play();
    }
}

float Grenade::LingerTime() const {
    const auto lengthOf = [](const AudioClip* sound) { return sound ? sound->Length() : 0; };
    // The longest one counts and a missing one is 0: an effect of 2 seconds with sounds of 3.5 and
    // 1.2 gives 3.5.
    return std::max({_explosionEffect ? _explosionEffect->Duration() : 0, lengthOf(_explosionSound),
                     _audioSource ? lengthOf(_audioSource->clip) : 0});
}

}  // namespace Trivex
