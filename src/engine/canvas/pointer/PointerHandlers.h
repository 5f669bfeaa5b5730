#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

// What a component derives from to hear of pointers. An event goes to the nearest object, from the one that is hit
// upwards, with an enabled handler of its kind, and there to every such handler. An object with a handler can be hit
// all over its rectangle, and needs no image.
namespace Engine {

class Object;

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
    int id = 0;  ///< Tells fingers apart.
    Vec2 position;
    Vec2 delta;  ///< Of a drag, since its last event.
    Vec2 pressPosition;
    Ref<Object> hit;  ///< What the pointer went down on.
};

class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the pointer is lifted, and also when an ancestor's drag takes it away.
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual bool TakesPresses() const { return true; }

protected:
    ~IPressHandler() = default;
};

class IClickHandler {
public:
    /// The pointer went down and up on this object, and began no drag in between.
    virtual void OnPointerClick(const PointerEvent&) = 0;
    virtual bool TakesClicks() const { return true; }

protected:
    ~IClickHandler() = default;
};

class IDragHandler {
public:
    /// A pointer went down that may come to drag this.
    virtual void OnGrab(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// Once for each frame in which the pointer has moved.
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual bool TakesDrags() const { return true; }
    /// Whether the least motion begins a drag. Otherwise a finger may slip a little and still click.
    virtual bool DragsAtOnce() const { return false; }

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    /// Away from the player is positive.
    virtual void OnWheel(float notches) = 0;

protected:
    ~IWheelHandler() = default;
};

class IHoverHandler {
public:
    /// The mouse has come onto the object, or left it.
    virtual void OnHover(bool hovered) = 0;
    virtual bool TakesHovers() const { return true; }

protected:
    ~IHoverHandler() = default;
};

}  // namespace Engine
