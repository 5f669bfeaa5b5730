#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Layers.h"

namespace Engine {
class Object;
class UIRect;
}  // namespace Engine
class MiniMap;

namespace MiniMapUtils {

/// The index-th map of the scene, or null.
MiniMap* GetMiniMap(int index = 0);
/// Where a point of the map camera's view lies on the frame, from the frame's middle.
Engine::Vec2 CalculateMiniMapPosition(Engine::Vec3 viewport, const Engine::UIRect& frame);
bool IsInLayerMask(const Engine::Object& object, Engine::LayerMask mask);

}  // namespace MiniMapUtils
