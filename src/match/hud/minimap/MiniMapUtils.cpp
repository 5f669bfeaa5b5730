/*
 * Stateless helpers for the minimap: finding a map, placing a viewport point on a frame, testing a
 * layer.
 */
#include "match/hud/minimap/MiniMapUtils.h"

#include "engine/canvas/UIRect.h"
#include "engine/scene/Scene.h"
#include "match/hud/minimap/MiniMap.h"

using namespace Engine;

MiniMap* MiniMapUtils::GetMiniMap(int index) {
    const std::vector<MiniMap*> maps = Scene::FindAll<MiniMap>();
    return index >= 0 && index < std::ssize(maps) ? maps[index] : nullptr;
}

Vec2 MiniMapUtils::CalculateMiniMapPosition(Vec3 viewport, const UIRect& frame) {
    const Vec2 size = frame.Size();
    // On a 200 by 100 frame, (0.75, 0.5) gives (150 - 100, 50 - 50) = (50, 0); nothing clamps
    // points beyond the edge.
    return {viewport.x * size.x - size.x / 2, viewport.y * size.y - size.y / 2};
}

bool MiniMapUtils::IsInLayerMask(const Object& object, LayerMask mask) {
    return mask.Contains(object.Layer());
}
