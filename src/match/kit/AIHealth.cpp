/*
 * Takes damage off a bot's health and, late in each frame, brings its ragdoll into line with
 * whether it is alive.
 */
#include "match/kit/AIHealth.h"

#include "match/kit/CharacterRagdollSystem.h"

using namespace Engine;

namespace Trivex {

REGISTER_TYPE(AIHealth);

void AIHealth::Describe(Type<AIHealth>& type) {
    type.Field("health", &AIHealth::health)
        .Field("maxHealth", &AIHealth::maxHealth)
        .Field("minHealth", &AIHealth::minHealth)
        .Field("useRegeniration", &AIHealth::useRegeniration)
        .Field("regenerationSystem", &AIHealth::regenerationSystem)
        .Readout("alive", &AIHealth::IsAlive);
}

void AIHealth::OnCreate() {
    ragdollSystem = Find<IRagdollCallbacks>();
    regenerationSystem.Initialize(*this, *this);
}

void AIHealth::TakeDamage(int amount) {
    // The sign is dropped, so -20 costs 20 as well. In 64 bits even the lowest `int` has an
    // absolute value that fits.
    const std::int64_t lost = std::abs(std::int64_t{amount});
    health = static_cast<int>(std::max<std::int64_t>(health - lost, minHealth));
    if (useRegeniration) regenerationSystem.StartRegeneraionProcessing();
}

void AIHealth::OnLateFrame() {
    if (!ragdollSystem) return;

    // Acting only on a mismatch switches the ragdoll once per change, whatever changed the health.
    if (!IsAlive() && !ragdollSystem->IsRagdolled()) ragdollSystem->IsRagdolled(true);
    if (IsAlive() && ragdollSystem->IsRagdolled()) ragdollSystem->IsRagdolled(false);
}

}  // namespace Trivex
