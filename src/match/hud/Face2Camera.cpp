/*
 * Late in each frame, copies the camera's orientation onto a sign, turned about if it is to show
 * its back. The sign takes the camera's own directions and ignores where it stands, so all signs
 * set alike are parallel.
 */
#include "match/hud/Face2Camera.h"

#include "engine/render/Camera.h"
#include "match/modes/GameManagerMultiPlayer.h"

using namespace Engine;

REGISTER_TYPE(Face2Camera);

namespace {

Vec3 Direction(Face2Camera::Axis axis) {
    using namespace Engine::Axis;
    // Indexed by the enum's value, so the order must match that of Face2Camera::Axis.
    constexpr Vec3 directions[] = {Up, Down, Left, Right, Forward, Back};
    return directions[static_cast<int>(axis)];
}

}  // namespace

void Face2Camera::Describe(Type<Face2Camera>& type) {
    type.Field("reverseFace", &Face2Camera::_reverseFace).Field("axis", &Face2Camera::_axis);
}

void Face2Camera::OnLateFrame() {
    const GameManagerMultiPlayer* match = GameManagerMultiPlayer::Instance();
    // The main camera serves only when there is no match; a match without a camera leaves the sign
    // as it is.
    const Camera* camera = match ? match->CameraRendered() : Camera::Main();
    if (!camera) return;

    // A sign is read along its own forward axis, so it looks the way the camera does.
    const Quat& view = camera->Owner().Rotation();
    const Vec3 facing = view * (_reverseFace ? Engine::Axis::Back : Engine::Axis::Forward);
    Owner().SetRotation(Math::LookRotation(facing, view * Direction(_axis)));
}
