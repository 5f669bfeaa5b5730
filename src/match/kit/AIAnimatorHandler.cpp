/*
 * Drives a bot's animator from the gap between its navigation agent and its body. Each frame the
 * gap is smoothed into a velocity for the clips, while root motion brings the body to the agent's
 * position.
 */
#include "match/kit/AIAnimatorHandler.h"

using namespace Engine;

namespace Trivex {

REGISTER_TYPE(AIAnimatorHandler);

void AIAnimatorHandler::Describe(Type<AIAnimatorHandler>& type) {
    type.Readout("velocity", &AIAnimatorHandler::velocity);
}

void AIAnimatorHandler::OnCreate() {
    animator = Find<Animator>();
    navMeshAgent = Find<NavAgent>();
    behaviour = Find<AIController>();
    smoothDeltaPosition = velocity = Vec2{0};
    if (navMeshAgent) navMeshAgent->movesObject = false;
    // The agent plans, and the body goes where the plan has it whenever the clips would move it.
    if (animator && navMeshAgent) {
        animator->OnRootMotion.Subscribe(this, [this](Vec3) {
            if (navMeshAgent) Owner().SetPosition(navMeshAgent->Position());
        });
    }
}

void AIAnimatorHandler::OnFirstFrame() {
    // Without a behaviour both pointers are null, and OnFrame then reports neither shooting nor
    // reloading.
    attackCallbacks = behaviour ? behaviour->GetAIAttackSystem() : nullptr;
    weaponReloading =
        behaviour && behaviour->GetAIAttackSystem() ? behaviour->GetAIAttackSystem()->GetReloadSystem() : nullptr;
}

void AIAnimatorHandler::OnFrame() {
    if (!animator || !navMeshAgent) return;

    const Vec3 delta = navMeshAgent->Position() - Owner().Position();
    const Vec2 local{Math::Dot(Owner().Right(), delta), Math::Dot(Owner().Forward(), delta)};
    const float frame = Time::Delta();
    // With the agent 0.1 ahead and a 0.03 s frame, the weight is 0.2, the smoothed gap goes from 0
    // to 0.02 and the velocity is about 0.67. The cap at 1 stops long frames overshooting.
    smoothDeltaPosition = Math::Lerp(smoothDeltaPosition, local, std::min(1.0f, frame / 0.15f));
    // A frame of almost no time keeps the last velocity instead of dividing by nearly zero.
    if (frame > 1e-5f) velocity = smoothDeltaPosition / frame;

    animator->SetFloat(Speed, velocity.y);
    animator->SetFloat(Direction, velocity.x);
    animator->SetBool(IsCrouching, behaviour && behaviour->IsCrouch());
    animator->SetBool(IsShooting, attackCallbacks && attackCallbacks->IsAttacking());
    animator->SetBool(IsReloading, weaponReloading && weaponReloading->IsReloading());
}

}  // namespace Trivex
