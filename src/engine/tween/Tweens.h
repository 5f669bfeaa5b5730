#pragma once

#include "engine/tween/Tween.h"

namespace Engine {

class Object;
class UIGraphic;
class UIGroup;
class UIImage;
class UIRect;

/// The usual tweens. Each takes its first argument, its target, from wherever it is when the tween begins to `goal`.
namespace Tweens {

/// Any number, from one value to another. `set` is called only while the target lives.
Tween Value(const Tracked& target, float start, float goal, float seconds, std::function<void(float)> set);

/// To a position in the world.
Tween Move(Object& object, Vec3 goal, float seconds);
Tween Scale(Object& object, Vec3 goal, float seconds);
/// To local Euler angles, by the shortest way.
Tween Rotate(Object& object, Vec3 goal, float seconds);

/// To an anchored position.
Tween Slide(UIRect& rectangle, Vec2 goal, float seconds);
Tween Fade(UIGroup& group, float goal, float seconds);
Tween Fade(UIGraphic& graphic, float goal, float seconds);
Tween Tint(UIGraphic& graphic, Color goal, float seconds);
Tween Fill(UIImage& image, float goal, float seconds);

}  // namespace Tweens
}  // namespace Engine
