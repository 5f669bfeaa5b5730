#pragma once

#include "engine/tween/Tween.h"

namespace Engine {

class Object;

/// The usual tweens. Each takes its first argument, its target, from wherever it is when the tween begins to `goal`.
namespace Tweens {

/// Any number, from one value to another. `set` is called only while the target lives.
Tween Value(const Tracked& target, float start, float goal, float seconds, std::function<void(float)> set);

/// To a position in the world.
Tween Move(Object& object, Vec3 goal, float seconds);
Tween MoveLocal(Object& object, Vec3 goal, float seconds);
Tween Scale(Object& object, Vec3 goal, float seconds);
/// To local Euler angles, by the shortest way.
Tween Rotate(Object& object, Vec3 goal, float seconds);

}  // namespace Tweens
}  // namespace Engine
