#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Key.h"

namespace Engine {
class Object;
}

/// What the player does. A press or release is seen once by frame code and once by fixed-step code.
namespace Engine::Input {

// Named axes and buttons. On-screen controls set them, and so do the keys and mouse that content/settings binds. A name
// that nothing feeds reads 0 and is never held.

float AxisValue(std::string_view name);
/// The value stays until it is set again. This also consumes what this frame's motion has added.
void SetAxis(std::string_view name, float value);
/// Adds motion, such as a finger's on a look area, that counts for this frame only.
void NudgeAxis(std::string_view name, float amount);

bool IsHeld(std::string_view button);
bool WasPressed(std::string_view button);
bool WasReleased(std::string_view button);
/// Takes effect in this frame when called while pointers are handled, and otherwise in the next.
void SetButton(std::string_view button, bool held);

/// A control's hold on a named axis, which goes back to 0 when the hold ends.
class VirtualAxis {
public:
    explicit VirtualAxis(std::string name) : _name(std::move(name)) {}
    VirtualAxis(const VirtualAxis&) = delete;
    ~VirtualAxis() { Set(0); }

    const std::string& Name() const { return _name; }
    void Set(float value) const { SetAxis(_name, value); }

private:
    std::string _name;
};

// The keyboard. `Key::None` is never held.

bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);

/// This frame's typing as UTF-8, with '\b' for each backspace and '\n' for return.
const std::string& TypedText();
/// While anyone is typing, a device shows its keyboard and keys feed no named inputs.
void SetTyping(const Tracked& typist, bool typing);
bool IsTyping();

// Pointers: fingers, and the mouse while it is free. Positions are screen pixels, y up.

constexpr int MousePointer = -1;  ///< The id of the mouse; fingers count from 0.

enum class PointerPhase {
    Down,
    Move,  ///< The mouse also moves while its button is up.
    Up,
    Cancel,  ///< The pointer was taken away: like `Up`, but no click.
};

struct PointerChange {
    PointerPhase phase;
    int id;
    Vec2 position;
};

/// What pointers did since the last frame, in order.
std::span<const PointerChange> PointerChanges();
Vec2 MousePosition();
/// The notches that the free mouse's wheel was turned in this frame; away from the player is positive.
float Wheel();

// The mouse is captured, to look and fire with, while someone wants that and no window needs it free.

/// The wish ends with its owner.
void WantMouseCaptured(const Tracked& owner, bool wanted);
void FreeMouseWhileActive(const Object& window);
bool IsMouseCaptured();
/// The system's pointer is hidden while someone wants that. The wish ends with its owner.
void WantPointerHidden(const Tracked& owner, bool wanted);
bool IsPointerHidden();

/// In touch mode the mouse is one more finger and is never captured.
void SetTouchMode(bool on);
bool IsTouchMode();

}  // namespace Engine::Input
