/*
 * Converts points between the world and the picture, builds the view to draw with, and finds
 * cameras among the enabled ones. The enable and disable hooks keep a shared list that Main and
 * All read. Conversions, rays and projection all take the picture's size from HalfExtent, but
 * ViewFor gets its aspect from the caller while the others use PixelSize.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Global.h"
#include "engine/render/Screen.h"

namespace Engine {
namespace {

constexpr float Tiny = 1e-4f;

struct State {
    std::vector<Camera*> enabled;
};

}  // namespace

REGISTER_TYPE(Camera);

void Camera::Describe(Type<Camera>& type) {
    type.Order(HookOrder)
        .Field("fieldOfView", &Camera::_fieldOfView)
        .Field("orthographic", &Camera::_orthographic)
        .Field("orthographicSize", &Camera::_orthographicSize)
        .Field("near", &Camera::_near)
        .Field("far", &Camera::_far)
        .Field("depth", &Camera::_depth)
        .Field("layers", &Camera::_layers)
        .Field("clear", &Camera::_clear)
        .Field("background", &Camera::_background)
        .Field("shadows", &Camera::_shadows)
        .Field("fog", &Camera::_fog)
        .Field("target", &Camera::_target);
}

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : Global<State>().enabled) {
        if (camera->Owner().HasTag("MainCamera")) return camera;
        // A tagged camera wins even if it has a target; this fallback skips those that do. On
        // equal depth the one enabled earlier stays.
        if (!camera->_target && (!first || camera->_depth < first->_depth)) first = camera;
    }
    return first;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = Global<State>().enabled;
    // Sorts a copy, and stably: cameras of equal depth keep the order in which they were enabled.
    std::ranges::stable_sort(cameras, {}, &Camera::_depth);
    return cameras;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = Owner().DirectionToLocal(point - Owner().Position());
    // Keeps a perspective division away from zero for points level with the camera. The returned z
    // is still the true one.
    const Vec2 half = HalfExtent(std::abs(local.z) < Tiny ? Tiny : local.z);
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    // Undoes WorldToViewport: 0..1 becomes -1..1, then metres at that distance. In perspective a z
    // of 0 gives the camera's own position for any x and y.
    const Vec3 local((Vec2(point) * 2.0f - 1.0f) * HalfExtent(point.z), point.z);
    return Owner().Position() + Owner().DirectionToWorld(local);
}

Ray Camera::ViewportRay(Vec2 point) const {
    // Orthographic rays are parallel; perspective ones aim at the point's place one metre ahead.
    const Vec3 direction = _orthographic ? Axis::Forward : Vec3((point * 2.0f - 1.0f) * HalfExtent(1), 1);
    return {ViewportToWorld({point, _near}), Owner().DirectionToWorld(Math::Normalized(direction))};
}

// At least one pixel each way for a target, since callers divide by this.
Vec2 Camera::PixelSize() const {
    return _target ? glm::max(_target->Size(), 1.0f) : Screen::Size();
}

View Camera::ViewFor(float aspect) const {
    // A perspective near plane must lie above zero, and far at least a metre beyond it: near 0.1
    // with far 0 gives 1.1.
    const float near = _orthographic ? _near : std::max(_near, Tiny), far = std::max(_far, near + 1);
    const Vec2 half = HalfExtent(near, aspect);
    const Mat4 projection = _orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near, far)
                                          : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near, far);
    return {Owner().Position(), Owner().Rotation(), projection, _layers, _clear, _background, _shadows, _fog};
}

void Camera::SetRange(float near, float far) {
    _near = near;
    _far = far;
}

void Camera::SetClear(ClearMode mode, const Color& background) {
    _clear = mode;
    _background = background;
}

void Camera::OnEnable() {
    Global<State>().enabled.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Global<State>().enabled, this);
}

Vec2 Camera::HalfExtent(float distance, float aspect) const {
    // With 60 degrees, half the height at 10 metres is 10 * tan(30°), about 5.77. The clamp keeps
    // the tangent finite and above zero. Orthographic size ignores distance.
    const float height = _orthographic ? std::max(_orthographicSize, Tiny)
                                       : distance * std::tan(Math::Clamp(_fieldOfView, 1, 179) * Math::DegToRad / 2);
    return {height * aspect, height};
}

}  // namespace Engine
