#pragma once

#include "engine/scene/Component.h"

namespace Trivex {

class FPController;

/// A telescopic sight: narrows the view, and shows the scope's overlay in place of the weapon. "Sight" toggles it.
class FPCameraZoom : public Engine::Component {
public:
    static void Describe(Engine::Type<FPCameraZoom>& type);

    void StartZoom();
    void StopZoom();
    /// Whether "Sight" has turned it on. The two calls above leave this alone.
    bool IsScoping() const { return _isScoping; }

    float GetZoomFOVValue() const { return _zoomFOVValue; }
    void SetZoomFOVValue(float value) { _zoomFOVValue = value; }

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void ShowScope(bool shown);

    // Unless content names these two, they are those of the player whom it belongs to.
    Engine::Ref<FPController> _controller;
    Engine::Ref<Engine::Object> _weaponLayer;

    float _zoomFOVValue = 50;  ///< Degrees.
    Engine::Ref<Engine::Object> _scope, _cancelScopeButton;

    bool _isScoping = false;
};

}  // namespace Trivex
