#include "player/controller/FPCameraZoom.h"

#include "player/controller/FPController.h"
#include "player/controller/UInput.h"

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

    for (const Camera* camera : _controller->Owner().FindAllInChildren<Camera>(Inactive::Include)) {
        if (camera->Owner().HasTag(TNC::CAMERA_LAYER)) _weaponLayer = &camera->Owner();
    }
}

void FPCameraZoom::OnLateFrame() {
    if (!UInput::GetButtonDown(INC::SIGHT)) return;

    _isScoping ? StopZoom() : StartZoom();
    _isScoping = !_isScoping;
}

void FPCameraZoom::StartZoom() {
    ShowScope(true);
    _controller->GetFovKickSystem().SetTargetFOV(_zoomFOVValue);
}

void FPCameraZoom::StopZoom() {
    ShowScope(false);
    _controller->GetFovKickSystem().Decrease();
}

void FPCameraZoom::ShowScope(bool shown) {
    if (_scope) _scope->SetActive(shown);
    if (_cancelScopeButton) _cancelScopeButton->SetActive(shown);
    if (_weaponLayer) _weaponLayer->SetActive(!shown);
}

}  // namespace Trivex
