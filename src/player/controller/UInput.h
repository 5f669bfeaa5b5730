#pragma once

#include "engine/input/Input.h"
#include "player/controller/Names.h"

namespace Trivex {

/// How the player and the weapons read the named inputs of `INC`.
struct UInput {
    static float GetAxis(std::string_view name) { return Engine::Input::AxisValue(name); }
    /// No axis is smoothed, so this is the same value.
    static float GetAxisRaw(std::string_view name) { return Engine::Input::AxisValue(name); }
    static void SetAxis(std::string_view name, float value) { Engine::Input::SetAxis(name, value); }

    static bool GetButton(std::string_view name) { return Engine::Input::IsHeld(name); }
    static bool GetButtonDown(std::string_view name) { return Engine::Input::WasPressed(name); }
    static bool GetButtonUp(std::string_view name) { return Engine::Input::WasReleased(name); }
    static void SetButtonUp(std::string_view name) { Engine::Input::SetButton(name, false); }
};

}  // namespace Trivex
