#pragma once

#include "engine/render/Camera.h"

namespace Trivex {

/// Spreads what a fixed step does to a camera's local position and field of view over the frames that follow it, so
/// that neither judders at any frame rate. What frames do to them shows at once.
class ViewSmoother {
public:
    void BeginStep(Engine::Camera& camera);
    void EndStep(const Engine::Camera& camera);
    void ShowFrame(Engine::Camera& camera);

private:
    void Lag(Engine::Camera& camera, Engine::Vec4 lag);

    // Each is a position with a field of view.
    Engine::Vec4 _beforeStep{0};
    Engine::Vec4 _stepChange{0};
    Engine::Vec4 _lag{0};  ///< The part of that change which does not show yet.
};

}  // namespace Trivex
