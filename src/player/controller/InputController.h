#pragma once

#include "player/controller/Singleton.h"
#include "player/controller/UInput.h"

namespace Trivex {

/// A source of named input that a scene can swap for another.
class InputController : public Singleton<InputController> {
public:
    virtual float GetAxis(std::string_view name) const = 0;
    virtual float GetAxisRaw(std::string_view name) const = 0;
    virtual bool GetButtonDown(std::string_view name) const = 0;
    virtual bool GetButton(std::string_view name) const = 0;
    virtual bool GetButtonUp(std::string_view name) const = 0;
};

/// Reads the named inputs to which the keyboard and the mouse are bound.
class StandaloneController : public InputController {
public:
    float GetAxis(std::string_view name) const override { return UInput::GetAxis(name); }
    float GetAxisRaw(std::string_view name) const override { return UInput::GetAxisRaw(name); }
    bool GetButtonDown(std::string_view name) const override { return UInput::GetButtonDown(name); }
    bool GetButton(std::string_view name) const override { return UInput::GetButton(name); }
    bool GetButtonUp(std::string_view name) const override { return UInput::GetButtonUp(name); }
};

}  // namespace Trivex
