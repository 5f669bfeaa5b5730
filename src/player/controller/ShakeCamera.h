#pragma once

#include "player/controller/ShakeProperties.h"
#include "player/controller/Singleton.h"

namespace Trivex {

/// Adds short, noisy shakes to the pose of the camera that it is on.
class ShakeCamera : public Singleton<ShakeCamera> {
public:
    /// One running shake.
    struct ShakeEvent {
        using Target = ShakeProperties::Target;

        explicit ShakeEvent(ShakeProperties properties);

        void Advance(float seconds);
        Target GetTarget() const { return data.target; }
        bool IsAlive() const { return timeRemaining > 0; }

        ShakeProperties data;
        float duration, timeRemaining;  ///< Seconds.
        Engine::Vec3 noiseOffset;       ///< Where each axis is in the noise.
        Engine::Vec3 noise{0};          ///< This frame's offset.
    };

    /// Shakes the living player's view, if there is one. Unlike `Instance` this never makes a stand-in.
    static void Shake(const ShakeProperties& properties);

    static ShakeProperties HitShakeProperties();
    static ShakeProperties ExplosionShakeProperties();
    /// Strongest at the centre of the blast, and weakest from its radius on.
    static ShakeProperties ExplosionShakeProperties(float radius, float distance, float minAmplitude,
                                                    float maxAmplitude);

    void AddShakeEvent(const ShakeProperties& properties) { AddShakeEvent(ShakeEvent(properties)); }
    void AddShakeEvent(ShakeEvent shake);

private:
    void OnCreate() override { _originalPosition = Owner().LocalPosition(); }
    void OnLateFrame() override;

    std::vector<ShakeEvent> _shakeEvents;
    Engine::Vec3 _originalPosition{0};
};

}  // namespace Trivex
