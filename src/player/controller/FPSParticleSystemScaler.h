#pragma once

#include "engine/scene/Component.h"

namespace Trivex {

/// The size that a scene gives a particle effect, kept with the size it started at. The effect draws at its own size.
class FPSParticleSystemScaler : public Engine::Component {
public:
    static void Describe(Engine::Type<FPSParticleSystemScaler>& type);

    float particlesScale = 1;

private:
    void OnFirstFrame() override { _oldScale = particlesScale; }

    float _oldScale = 1;
};

}  // namespace Trivex
