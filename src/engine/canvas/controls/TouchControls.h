#pragma once

#include "engine/canvas/controls/Control.h"

// The on-screen controls that feed named inputs.
namespace Engine {

/// Holds a named button while a pointer is down on it, and lets go when it is disabled or hidden. Several can share a
/// name.
class TouchButton final : public Control {
public:
    static void Describe(Type<TouchButton>& type);

    TouchButton() : Control(true, 0.92f) {}

    std::string_view Kind() const override { return "button"; }

private:
    void OnPressChanged(bool pressed) override;

    std::string _input;
};

/// Adds each frame's motion of the fingers that drag it to two named axes. On the object of a `TouchButton` it lets the
/// player aim with the finger that fires.
class LookArea final : public UIElement, public IDragHandler {
public:
    static void Describe(Type<LookArea>& type);

    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;

private:
    std::string _horizontal, _vertical;
    Vec2 _sensitivity{0.1f};  ///< For each canvas unit, so that a swipe across any screen turns as far.
};

}  // namespace Engine
