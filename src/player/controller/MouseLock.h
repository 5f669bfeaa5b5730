#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace Trivex {

/// Hides the system's pointer while it is enabled.
class MouseLock : public Engine::Component {
public:
    static void Describe(Engine::Type<MouseLock>&) {}

private:
    void OnEnable() override { Engine::Input::WantPointerHidden(*this, true); }
    void OnDisable() override { Engine::Input::WantPointerHidden(*this, false); }
};

}  // namespace Trivex
