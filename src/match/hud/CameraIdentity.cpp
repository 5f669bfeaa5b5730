/*
 * Each time it is enabled, waits briefly and then hands the match a camera to render by; disabling
 * it during the wait cancels the offer.
 */
#include "match/hud/CameraIdentity.h"

#include "engine/render/Camera.h"
#include "match/modes/GameManagerMultiPlayer.h"

using namespace Engine;

REGISTER_TYPE(CameraIdentity);

namespace {

constexpr float SettleTime = 0.5f;  // Seconds, for the scene's other cameras to come up first.

}  // namespace

void CameraIdentity::Describe(Type<CameraIdentity>& type) {
    type.Field("cam", &CameraIdentity::_cam);
}

void CameraIdentity::OnEnable() {
    Start(Set());
}

Sequence CameraIdentity::Set() {
    co_await Seconds(SettleTime);
    // An assigned camera wins over one found on this object.
    if (!_cam) _cam = Find<Camera>();
    GameManagerMultiPlayer* match = GameManagerMultiPlayer::Instance();
    if (_cam && match) match->SetCameraRendered(_cam.Get());
}
