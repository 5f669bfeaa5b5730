#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
class Trail;
}  // namespace Engine

/// A pooled tracer. It only shows the way of a shot that has already hit.
class WeaponShootingBullet : public Engine::Component {
public:
    static void Describe(Engine::Type<WeaponShootingBullet>& type);

    void SetTarget(Engine::Vec3 point);
    /// For a shot that hit nothing.
    void SetForward(Engine::Vec3 direction);

    void OnSpawned() override;
    void OnDespawned() override { ShowTrail(false); }

private:
    void OnEnable() override;
    void OnFrame() override;

    void Hit();
    void ShowTrail(bool show);

    float _speed = 0;  ///< Metres a second.
    Engine::Ref<Engine::Trail> _trail;
    Engine::Ref<Engine::ParticleSystem> _particleSystem;

    Engine::Vec3 _target{0};
    bool _hitted = false;
    bool _nonTarget = false;
    double _timer = 0;  ///< When it was spawned.
};
