#pragma once

#include "engine/scene/Component.h"

namespace Trivex {

class FPController;

/// A telescopic sight: narrows the view, and shows the scope's overlay and the crosshair's dot in place of the weapon.
/// "Sight" toggles it, "Cancel Sight" leaves it, and the view, the overlay and the crosshair always change together.
class FPCameraZoom : public Engine::Component {
public:
    static void Describe(Engine::Type<FPCameraZoom>& type);

    void StartZoom();
    /// Leaves the scope however it was entered, so that the next "Sight" enters it again.
    void StopZoom();
    /// Whether "Sight" has turned it on.
    bool IsScoping() const { return _isScoping; }
    bool IsZoomed() const { return _zoomed; }

    float GetZoomFOVValue() const { return _zoomFOVValue; }
    void SetZoomFOVValue(float value) { _zoomFOVValue = value; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void ShowScope(bool shown);

    // Unless content names these two, they are those of the player whom it belongs to.
    Engine::Ref<FPController> _controller;
    Engine::Ref<Engine::Object> _weaponLayer;

    float _zoomFOVValue = 50;  ///< Degrees.
    Engine::Ref<Engine::Object> _scope, _cancelScopeButton;

    bool _isScoping = false;
    bool _zoomed = false;  ///< The overlay is up and the view narrowed.
};

}  // namespace Trivex
