#pragma once

#include "engine/canvas/Geometry.h"

namespace Engine {

/// What groups and controls do to the colours below them.
struct Shade {
    float alpha = 1;
    float brightness = 1;
    float saturation = 1;

    Shade operator*(const Shade& other) const {
        return {alpha * other.alpha, brightness * other.brightness, saturation * other.saturation};
    }
    Color operator()(const Color& color) const;
};

/// An object of a canvas as it stands on the screen. It is good until the scene changes.
struct Shown {
    Object* object = nullptr;
    Rect local;  ///< Its rectangle, or the one above it if it has none.
    Placement place;
    std::optional<Rect> clip;
    Shade shade;
    int sortOrder = 0;
    bool takesPointers = true;

    /// The part of the screen that it covers.
    Rect VisibleBounds() const;
    bool Contains(Vec2 screenPoint) const;
};

/// Only drawing takes in how controls look while they are hovered, pressed or disabled.
enum class SurveyFor { Drawing, Pointing };

/// The active objects of all enabled canvases that are not faded out, from back to front.
std::vector<Shown> Survey(SurveyFor purpose);

}  // namespace Engine
