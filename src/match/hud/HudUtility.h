#pragma once

#include "engine/core/Math.h"

namespace Engine {
class Camera;
class Object;
}  // namespace Engine

/// The screen arithmetic of world markers.
namespace HudUtility {

/// The main camera, or null.
Engine::Camera* mCamera();
/// The target's point on the screen from 0 to 1, with its world z; the middle without a camera.
Engine::Vec3 ScreenPosition(const Engine::Object& target);
/// False near the edges and behind the camera.
bool isOnScreen(Engine::Vec3 position, const Engine::Object& target);

float GetScreenSlope();
int MidlleHeight();
int MiddleWidth();
/// Degrees of the line between two points, as the off-screen arrow turns.
float GetRotation(float a, float y1, float b, float y2);
/// Takes a point of the screen out from the middle along its ray to the edge, kept `size` / 2 inside.
Engine::Vec2 GetPivot(float h, float v, float size);
Engine::Rect ScalerRect(const Engine::Rect& rect);
/// How much larger the screen is than the reference, by width, height or a blend of the two.
float RetineAspect();
inline float HalfSize(float size) {
    return size * 0.5f;
}
Engine::Vec2 Marge(Engine::Vec2 point, float size);

}  // namespace HudUtility
