/*
 * Mirrors the first-person controller on a body. Each frame it first writes speed, direction,
 * crouch and ground contact to the animator, then moves the body's local height towards the
 * standing or crouching one. Without an animator only the height is handled, and without a
 * controller the body counts as standing still.
 */
#include "player/body/FPSBody.h"

#include "player/controller/UInput.h"

using namespace Engine;

namespace Trivex {

REGISTER_TYPE(FPSBody);

void FPSBody::Describe(Type<FPSBody>& type) {
    type.Field("controller", &FPSBody::controller)
        .Field("stayBodyHeight", &FPSBody::stayBodyHeight)
        .Field("crouchBodyHeight", &FPSBody::crouchBodyHeight)
        .Field("moveHeightsmooth", &FPSBody::moveHeightsmooth)
        .Readout("fixedSpeed", &FPSBody::GetFixedSpeed)
        .Readout("fixedDirection", &FPSBody::GetFixedDirection);
}

void FPSBody::OnCreate() {
    animator = Find<Animator>();
    if (!controller) controller = FindInParents<FPController>();
}

void FPSBody::OnFrame() {
    UpdateAnimationParameters();
    ProcessingBodyHeight();
}

float FPSBody::Pace(float axis) const {
    if (axis == 0 || !controller) return 0;

    float pace = 0;
    if (controller->IsWalking()) {
        pace = 0.5f;
    } else if (controller->IsRunning()) {
        pace = 1;
    } else if (controller->IsSprinting()) {
        pace = 2;
    }
    // Only the sign of the axis matters: -0.2 while running gives -1.
    return axis > 0 ? pace : -pace;
}

float FPSBody::GetFixedSpeed() const {
    return Pace(UInput::GetAxis(INC::CHAR_VERTICAL));
}

float FPSBody::GetFixedDirection() const {
    return Pace(UInput::GetAxis(INC::CHAR_HORIZONTAL));
}

void FPSBody::UpdateAnimationParameters() {
    if (!animator) return;

    const auto update = [this](ParameterName name, float value) {
        if (animator->GetFloat(name) != value) animator->SetFloat(name, value);
    };
    update(SPEED, GetFixedSpeed());
    update(DIRECTION, GetFixedDirection());
    update(CROUCH, IsCrouching());
    update(GROUNDED, controller && controller->IsGrounded());
}

void FPSBody::ProcessingBodyHeight() {
    const float target = IsCrouching() ? crouchBodyHeight : stayBodyHeight;
    const Vec3 local = Owner().LocalPosition();
    if (std::abs(local.y - target) < 0.01f) return;

    // Lerp covers a share of the remaining way, so the motion slows towards the end: at 7 and a
    // sixtieth of a second, a crouch from -1.55 to -0.55 first rises by about 0.12 m. The check
    // above ends it within 1 cm.
    Owner().SetLocalPosition(Math::Lerp(local, Vec3{local.x, target, local.z}, moveHeightsmooth * Time::Delta()));
}

}  // namespace Trivex
