/*
 * Flies a pooled tracer straight ahead until it nears its target or its flight time runs out, then
 * hides the trail and hands the object back to the pool after a short linger.
 */
#include "player/weapons/WeaponShootingBullet.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/Ribbon.h"
#include "engine/scene/Pool.h"

using namespace Engine;

namespace {

constexpr float LongestFlight = 2, LingerTime = 1;
constexpr float ArrivalDistance = 1;

}  // namespace

REGISTER_TYPE(WeaponShootingBullet);

void WeaponShootingBullet::Describe(Type<WeaponShootingBullet>& type) {
    type.Field("speed", &WeaponShootingBullet::_speed)
        .Field("trail", &WeaponShootingBullet::_trail)
        .Field("particleSystem", &WeaponShootingBullet::_particleSystem);
}

void WeaponShootingBullet::SetTarget(Vec3 point) {
    _target = point;
    _nonTarget = false;
    // The turn is taken from where the tracer stands now, so it must be placed at its start before
    // this call.
    Owner().LookAt(point);
}

void WeaponShootingBullet::SetForward(Vec3 direction) {
    _nonTarget = true;
    Owner().SetRotation(Math::LookRotation(direction));
}

void WeaponShootingBullet::OnSpawned() {
    _hitted = false;
    _timer = Time::Now();
    if (_particleSystem) _particleSystem->Play();
}

void WeaponShootingBullet::OnEnable() {
    // A reused trail would otherwise draw a streak from the end of its last flight to the new
    // start.
    if (_trail) _trail->Clear();
    ShowTrail(true);
}

void WeaponShootingBullet::OnFrame() {
    if (_hitted) return;

    const Vec3 position = Owner().Position();
    // Infinity rules out arrival and leaves the step below uncapped, so a tracer without a target
    // ends by time alone.
    const float remaining = _nonTarget ? Math::Infinity : Math::Distance(position, _target);
    if (Time::Now() - _timer > LongestFlight || remaining <= ArrivalDistance) return Hit();

    // A long frame must not carry it past its target and on through the wall.
    Owner().SetPosition(position + Owner().Forward() * std::min(_speed * Time::Delta(), remaining));
}

void WeaponShootingBullet::Hit() {
    // Stops OnFrame from moving it or asking for another despawn while it lingers.
    _hitted = true;
    if (_particleSystem) _particleSystem->Stop();
    ShowTrail(false);
    Pool::Despawn(&Owner(), LingerTime);
}

void WeaponShootingBullet::ShowTrail(bool show) {
    if (_trail) _trail->SetEnabled(show);
}
