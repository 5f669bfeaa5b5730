/*
 * Switches a scope on and off from input in the late frame, and steers the view through the
 * controller's field of view system, which does the easing. StartZoom and StopZoom both go through
 * ShowScope, so _zoomed matches what was last asked of the overlay.
 */
#include "player/controller/FPCameraZoom.h"

#include "player/controller/FPController.h"
#include "player/controller/UInput.h"
#include "player/weapons/Crosshair.h"

using namespace Engine;

namespace Trivex {

REGISTER_TYPE(FPCameraZoom);

void FPCameraZoom::Describe(Type<FPCameraZoom>& type) {
    type.Field("controller", &FPCameraZoom::_controller)
        .Field("FPWeaponLayer", &FPCameraZoom::_weaponLayer)
        .Field("zoomFOVValue", &FPCameraZoom::_zoomFOVValue)
        .Field("scope", &FPCameraZoom::_scope)
        .Field("cancelScopeButton", &FPCameraZoom::_cancelScopeButton)
        .Readout("isScoping", &FPCameraZoom::_isScoping);
}

void FPCameraZoom::OnCreate() {
    if (!_controller) _controller = FindInParents<FPController>();
    if (_weaponLayer) return;

    // Inactive cameras count too, and of several with the tag the last one found is kept.
    for (const Camera* camera : _controller->Owner().FindAllInChildren<Camera>(Inactive::Include)) {
        if (camera->Owner().HasTag(TNC::CAMERA_LAYER)) _weaponLayer = &camera->Owner();
    }
}

void FPCameraZoom::OnDisable() {
    // No late frame follows to end the zoom, so the overlay would stay up and the weapon layer
    // hidden.
    if (_zoomed) StopZoom();
}

void FPCameraZoom::OnLateFrame() {
    if (UInput::GetButtonDown(INC::SIGHT)) {
        // Follows _isScoping, not _zoomed: StartZoom called from elsewhere leaves it false, so the
        // next press zooms again and the one after leaves.
        const bool scoping = !_isScoping;
        scoping ? StartZoom() : StopZoom();
        _isScoping = scoping;
    } else if (_zoomed && UInput::GetButtonDown(INC::CANCELSIGHT)) {
        StopZoom();
    }
    // A sprint that begins or ends meanwhile asks for its own view, but the scope keeps the narrow one.
    if (_zoomed && _controller) _controller->GetFovKickSystem().SetTargetFOV(_zoomFOVValue);
}

void FPCameraZoom::StartZoom() {
    ShowScope(true);
    if (_controller) _controller->GetFovKickSystem().SetTargetFOV(_zoomFOVValue);
}

void FPCameraZoom::StopZoom() {
    ShowScope(false);
    _isScoping = false;
    if (_controller) _controller->GetFovKickSystem().Decrease();
}

void FPCameraZoom::ShowScope(bool shown) {
    _zoomed = shown;
    if (_scope) _scope->SetActive(shown);
    if (_cancelScopeButton) _cancelScopeButton->SetActive(shown);
    if (_weaponLayer) _weaponLayer->SetActive(!shown);
    if (auto* crosshair = Find<Crosshair>())
        crosshair->SetPreset(shown ? Crosshair::Preset::Dot : Crosshair::Preset::Default);
}

}  // namespace Trivex
