/*
 * Turns the map camera's heading into the compass over the minimap. OnFrame looks up the map and
 * target while they are unset, stores the camera's yaw in Rotation and Grade, then either slides
 * the four points sideways or, on a round map, turns the ring by the view the match renders.
 */
#include "match/hud/minimap/MiniMapCompass.h"

#include "engine/canvas/UIRect.h"
#include "engine/render/Camera.h"
#include "match/hud/minimap/MiniMap.h"
#include "match/modes/GameManagerMultiPlayer.h"

using namespace Engine;

REGISTER_TYPE(MiniMapCompass);

void MiniMapCompass::Describe(Type<MiniMapCompass>& type) {
    type.Field("Target", &MiniMapCompass::Target)
        .Field("CompassRoot", &MiniMapCompass::_compassRoot)
        .Field("North", &MiniMapCompass::_north)
        .Field("South", &MiniMapCompass::_south)
        .Field("East", &MiniMapCompass::_east)
        .Field("West", &MiniMapCompass::_west)
        .Field("MiniMap", &MiniMapCompass::_miniMap)
        .Readout("Grade", &MiniMapCompass::Grade)
        .Readout("Rotation", &MiniMapCompass::Rotation);
}

void MiniMapCompass::OnFrame() {
    if (!_miniMap) _miniMap = Find<MiniMap>();
    if (!Target && _miniMap) Target = &_miniMap->Target();
    const Camera* rig = MiniMap::MiniMapCamera();
    if (!rig) return;

    Rotation = Math::ToInt(Math::EulerAngles(rig->Owner().Rotation()).y) % 360;
    // 180 stays 180, while 181 becomes -179.
    Grade = Rotation < 181 ? Rotation : Rotation - 360;

    if (_miniMap && _miniMap->useCompassRotation) {
        const GameManagerMultiPlayer* match = GameManagerMultiPlayer::Instance();
        const Camera* rendered = match ? match->CameraRendered() : nullptr;
        if (!rendered || !_compassRoot) return;

        const float heading = Math::SignedAngle(Axis::Forward, Math::Flat(rendered->Owner().Forward()), Axis::Up);
        _compassRoot->Owner().SetLocalRotation(Math::Euler(0, 0, -heading));
        return;
    }

    const auto place = [](const Ref<UIRect>& point, int x) {
        if (point) point->SetPosition({static_cast<float>(x), 0});
    };
    // At a heading of 90, east sits at 0, north at -180, south at 180 and west at 360. North and
    // east follow Grade and jump between 180 and 181; south and west follow Rotation and jump
    // between 359 and 0.
    place(_north, -2 * Grade);
    place(_south, 360 - 2 * Rotation);
    place(_east, 180 - 2 * Grade);
    place(_west, 540 - 2 * Rotation);
}
