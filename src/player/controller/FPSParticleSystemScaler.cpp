/*
 * Registers the component and describes its scale as a field and its starting scale as a readout.
 */
#include "player/controller/FPSParticleSystemScaler.h"

namespace Trivex {

REGISTER_TYPE(FPSParticleSystemScaler);

void FPSParticleSystemScaler::Describe(Engine::Type<FPSParticleSystemScaler>& type) {
    type.Field("particlesScale", &FPSParticleSystemScaler::particlesScale)
        .Readout("oldScale", &FPSParticleSystemScaler::_oldScale);
}

}  // namespace Trivex
