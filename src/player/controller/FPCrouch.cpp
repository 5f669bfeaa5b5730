/*
 * Turns the crouch button into a target capsule height and eases the capsule towards it each
 * frame, shifting the player so that the feet stay put.
 */
#include "player/controller/FPCrouch.h"

#include "player/controller/UInput.h"

using namespace Engine;

namespace Trivex {
namespace {

constexpr float SettledWithin = 0.001f;  // Metres.

}  // namespace

void FPCrouch::Describe(Type<FPCrouch>& type) {
    type.Field("crouchType", &FPCrouch::_crouchType)
        .Field("speed", &FPCrouch::_speed)
        .Field("smooth", &FPCrouch::_smooth)
        .Field("crouchHeight", &FPCrouch::_crouchHeight);
}

void FPCrouch::Initialize(Object& player, CapsuleController& characterController) {
    // Initializing again with the same capsule keeps the first height, since a crouched one would
    // otherwise become the standing height.
    if (_characterController != &characterController) _wasControllerHeight = characterController.Height();
    _player = &player;
    _characterController = &characterController;
}

void FPCrouch::Frame() {
    const bool holds = _crouchType == CrouchType::Hold;
    if (UInput::GetButtonDown(INC::CROUCH)) {
        _isCrouch = holds || !_isCrouch;
    } else if (holds && UInput::GetButtonUp(INC::CROUCH)) {
        _isCrouch = false;
    }

    const float height = _characterController->Height();
    const float targetHeight = _isCrouch ? _crouchHeight : _wasControllerHeight;
    if (height == targetHeight) return;

    // Each step covers only part of the gap, so the last millimetre is snapped and the early
    // return can then apply.
    const bool settles = std::abs(targetHeight - height) < SettledWithin;
    const float newHeight = settles ? targetHeight : Math::Lerp(height, targetHeight, _smooth * Time::Delta());
    _characterController->SetHeight(newHeight);
    // The origin is mid-capsule: shrinking from 2 to 1.9 lowers it by 0.05.
    _player->SetPosition(_player->Position() + Axis::Up * ((newHeight - height) / 2));
}

}  // namespace Trivex
