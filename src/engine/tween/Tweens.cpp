/*
 * Builds tweens for common properties by giving Tween a function that makes its setter. All but
 * Value go through Property, which reads the starting value inside that function and then passes
 * blended values to the target's own setter. The type of the goal picks the Blend overload.
 */
#include "engine/tween/Tweens.h"

#include "engine/canvas/UIGroup.h"
#include "engine/canvas/UIImage.h"

namespace Engine::Tweens {
namespace {

/// Unlike `Math::Lerp` this goes beyond the ends, and it arrives exactly.
template <class V>
V Blend(const V& start, const V& goal, float share) {
    // From 0 to 10, a share of 1.2 gives 12, so an ease may overshoot; at 1 the first term is zero
    // and the goal comes out as given.
    return start * (1 - share) + goal * share;
}

Quat Blend(const Quat& start, const Quat& goal, float share) {
    // Slerp turns at an even rate and keeps the result a unit rotation, which the weighted sum
    // above would not.
    return glm::slerp(start, goal, share);
}

Color Blend(const Color& start, const Color& goal, float share) {
    return Math::Lerp(start, goal, share);
}

template <class Target, class V, class Get, class Set>
Tween Property(Target& target, Get get, Set set, V goal, float seconds) {
    return Tween(target, seconds, [=, &target]() -> Tween::Setter {
        // Read here and not in Property's own body, so a tween that waits starts from the value
        // the target has by then. The target is held by reference, so neither lambda may run after
        // it is gone.
        const V start = std::invoke(get, target);
        return [=, &target](float share) { std::invoke(set, target, Blend(start, goal, share)); };
    });
}

}  // namespace

Tween Value(const Tracked& target, float start, float goal, float seconds, std::function<void(float)> set) {
    // The start is fixed by the caller, so nothing is read from the target, which only ties the
    // tween to its life.
    return Tween(target, seconds,
                 [=]() -> Tween::Setter { return [=](float share) { set(Blend(start, goal, share)); }; });
}

Tween Move(Object& object, Vec3 goal, float seconds) {
    return Property(object, &Object::Position, &Object::SetPosition, goal, seconds);
}

Tween Scale(Object& object, Vec3 goal, float seconds) {
    return Property(object, &Object::LocalScale, &Object::SetLocalScale, goal, seconds);
}

Tween Rotate(Object& object, Vec3 goal, float seconds) {
    // Converting the goal first makes V a Quat, which selects the slerp overload; left as a Vec3,
    // the three angles would be blended separately.
    return Property(object, &Object::LocalRotation, &Object::SetLocalRotation, Math::Euler(goal), seconds);
}

Tween Slide(UIRect& rectangle, Vec2 goal, float seconds) {
    return Property(rectangle, &UIRect::Position, &UIRect::SetPosition, goal, seconds);
}

Tween Fade(UIGroup& group, float goal, float seconds) {
    return Property(group, &UIGroup::Alpha, &UIGroup::SetAlpha, goal, seconds);
}

Tween Fade(UIGraphic& graphic, float goal, float seconds) {
    return Property(graphic, &UIGraphic::Alpha, &UIGraphic::SetAlpha, goal, seconds);
}

Tween Tint(UIGraphic& graphic, Color goal, float seconds) {
    return Property(graphic, &UIGraphic::GetColor, &UIGraphic::SetColor, goal, seconds);
}

Tween Fill(UIImage& image, float goal, float seconds) {
    return Property(image, &UIImage::FillAmount, &UIImage::SetFillAmount, goal, seconds);
}

}  // namespace Engine::Tweens
