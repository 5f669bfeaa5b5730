#include "player/controller/ShakeCamera.h"

#include "engine/core/Noise.h"
#include "engine/core/Random.h"

using namespace Engine;

namespace Trivex {
namespace {

using Target = ShakeProperties::Target;

constexpr float NoiseFieldSize = 32;

/// Rises to full strength in a fifth of the life, and then fades.
Curve Envelope() {
    return Curve({{0, 0, 0, 4 * Math::Pi}, {0.2f, 1}, {1, 0}});
}

}  // namespace

REGISTER_TYPE(ShakeCamera);

ShakeCamera::ShakeEvent::ShakeEvent(ShakeProperties properties)
    : data(std::move(properties)), duration(data.duration), timeRemaining(duration) {
    for (int axis = 0; axis < 3; ++axis) noiseOffset[axis] = Random::Range(0.0f, NoiseFieldSize);
}

void ShakeCamera::ShakeEvent::Advance(float seconds) {
    timeRemaining -= seconds;
    noiseOffset += seconds * data.frequency;
    noise = Vec3(Noise(noiseOffset.x, 0), Noise(noiseOffset.y, 1), Noise(noiseOffset.z, 2)) - 0.5f;
    noise *= data.amplitude * data.blendOverLifetime.Evaluate(1 - timeRemaining / duration);
}

void ShakeCamera::Shake(const ShakeProperties& properties) {
    if (auto* camera = Scene::Find<ShakeCamera>()) camera->AddShakeEvent(properties);
}

ShakeProperties ShakeCamera::HitShakeProperties() {
    return {3, 1, 0.1f, Envelope(), Target::Rotation};
}

ShakeProperties ShakeCamera::ExplosionShakeProperties() {
    return {0.5f, 5, 0.5f, Envelope(), Target::Position};
}

ShakeProperties ShakeCamera::ExplosionShakeProperties(float radius, float distance, float minAmplitude,
                                                      float maxAmplitude) {
    ShakeProperties shake = ExplosionShakeProperties();
    shake.amplitude = Math::Clamp(Math::InverseLerp(0, radius, radius - distance), minAmplitude, maxAmplitude);
    return shake;
}

void ShakeCamera::AddShakeEvent(ShakeEvent shake) {
    if (shake.duration > 0) _shakeEvents.push_back(std::move(shake));
}

void ShakeCamera::OnLateFrame() {
    // While time stands nothing sets the rotation anew, so the same noise would pile up.
    if (_shakeEvents.empty() || Time::Delta() <= 0) return;

    Vec3 shift(0), turn(0);
    for (ShakeEvent& shake : _shakeEvents) {
        shake.Advance(Time::Delta());
        (shake.GetTarget() == Target::Position ? shift : turn) += shake.noise;
    }
    // A mere turn, such as a shot's, leaves the camera where leaning and the head bob have put it.
    if (std::ranges::count(_shakeEvents, Target::Position, &ShakeEvent::GetTarget) > 0) {
        Owner().SetLocalPosition(_originalPosition + shift);
    }
    Owner().SetLocalEulerAngles(Owner().LocalEulerAngles() + turn);
    std::erase_if(_shakeEvents, [](const ShakeEvent& shake) { return !shake.IsAlive(); });
}

}  // namespace Trivex
