/*
 * Scales its object on each late frame by the distance to the camera.
 */
#include "match/hud/ShrinkWhenNear.h"

#include "engine/render/Camera.h"
#include "match/modes/GameManagerMultiPlayer.h"

using namespace Engine;

REGISTER_TYPE(ShrinkWhenNear);

void ShrinkWhenNear::Describe(Type<ShrinkWhenNear>& type) {
    type.Field("nearDistance", &ShrinkWhenNear::_nearDistance);
}

float ShrinkWhenNear::ScaleAt(float distance) const {
    // Also keeps the division below from a zero distance. With 6 m, a sign 3 m away gets 0.5.
    if (_nearDistance <= 0) return 1;
    return Math::Clamp(distance / _nearDistance, 0.0f, 1.0f);
}

void ShrinkWhenNear::OnCreate() {
    _scale = Owner().LocalScale();
}

void ShrinkWhenNear::OnLateFrame() {
    const GameManagerMultiPlayer* match = GameManagerMultiPlayer::Instance();
    const Camera* camera = match ? match->CameraRendered() : Camera::Main();
    if (!camera) return;

    const float distance = Math::Distance(camera->Owner().Position(), Owner().Position());
    // Starts from the stored scale; multiplying the current one would shrink the sign further with
    // each frame.
    Owner().SetLocalScale(_scale * ScaleAt(distance));
}
