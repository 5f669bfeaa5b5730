#pragma once

#include "engine/core/Math.h"

namespace Trivex {

/// What moves a character, as a ragdoll that takes over from it needs it.
class IController {
public:
    virtual Engine::Vec3 GetVelocity() const = 0;
    virtual void ControllerEnabled(bool enabled) = 0;

protected:
    ~IController() = default;
};

}  // namespace Trivex
