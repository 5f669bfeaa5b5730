/*
 * Connects a behaviour to the brain on its object and governs its end: Initiate must run before
 * the behaviour uses its references, and KillBehaviour ends and destroys it once.
 */
#include "match/bots/brain/CustomAIBehaviour.h"

#include "engine/core/Random.h"

using namespace Engine;

namespace Ostrel {

REGISTER_TYPE(CustomAIBehaviourTemplate);
REGISTER_TYPE(CustomAIBehaviour);

void CustomAIBehaviour::Describe(Type<CustomAIBehaviour>& type) {
    type.Field("behaveLevel", &CustomAIBehaviour::_behaveLevel);
}

// Copies the brain's references as they are now; later changes there do not arrive here.
void CustomAIBehaviour::Initiate() {
    targetVector = Position();
    baseScript = Find<BaseScript>();
    if (!baseScript) return;

    gunScript = baseScript->gunScript;
    soundScript = baseScript->audioScript;
    rotateToAimGunScript = baseScript->headLookScript;
    animationScript = baseScript->animationScript;
    coverFinderScript = baseScript->coverFinderScript;
    navI = baseScript->navI;
}

void CustomAIBehaviour::KillBehaviour() {
    // Marked first, so a call back from OnEndBehaviour returns at once.
    if (std::exchange(_isKilled, true)) return;

    StopAllSequences();
    if (baseScript) OnEndBehaviour();
    Destroy(this);
}

bool CustomAIBehaviour::IsNearDestination(float distance) const {
    return IsUnderWay() && !navI->PathPending() && navI->GetRemainingDistance() < distance;
}

void CustomAIBehaviour::ApplyBehaviour() {
    if (_behaveLevel == BehaviourLevel::None) return;

    Initiate();
    if (!baseScript) return;

    // Every level other than None and Idle counts as combat.
    _behaveLevel == BehaviourLevel::Idle ? baseScript->SetIdleBehaviour(this) : baseScript->SetCombatBehaviour(this);
}

// The width is the square's full side: 50 reaches 25 metres each way. Height stays unchanged.
Vec3 RandomPointAround(Vec3 center, float width) {
    center.x += (Random::Value() - 0.5f) * width;
    center.z += (Random::Value() - 0.5f) * width;
    return center;
}

}  // namespace Ostrel
