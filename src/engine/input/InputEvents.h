#pragma once

#include <string>
#include <variant>

#include "engine/input/Input.h"

// The other side of Input.h: how the window, the driver and tests feed it, and how the frame moves it on.
namespace Engine::Input {

/// A key or mouse button. A held key may go down again, as when it repeats.
struct KeyChange {
    Key key;
    bool down;
};

struct TextEntry {
    std::string text;
};

struct MouseMotion {
    Vec2 position, delta;  ///< Screen pixels, y up.
};

struct WheelTurn {
    float notches;
};

/// Lets go of every key, pointer and control hold, as when the window will not hear of their release.
struct ReleaseAll {};

using DeviceEvent = std::variant<KeyChange, TextEntry, PointerChange, MouseMotion, WheelTurn, ReleaseAll>;

/// Queues an event for the next frame.
void Inject(DeviceEvent event);

/// Applies the queued events.
void BeginFrame();
/// Shows frame code what keys and on-screen controls have done to the named buttons.
void PublishButtons();
void BeginFixedStep();

}  // namespace Engine::Input
