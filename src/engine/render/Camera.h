#pragma once

#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Looks along its object's forward axis, and draws to the screen or into a texture. Cameras draw by rising depth.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// Early, so that other components find the main camera in their own enable hooks.
    static constexpr int HookOrder = -500;

    /// The enabled camera tagged "MainCamera", or else the first that draws to the screen. Null when there is none.
    static Camera* Main();
    /// The enabled cameras in drawing order.
    static std::vector<Camera*> All();

    // A viewport point runs from (0, 0) bottom left to (1, 1) top right, and a screen point is the same in pixels.
    // The z of either is metres in front of the camera, negative behind it.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1); }
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(PixelSize(), 1)); }
    /// Starts on the near plane.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 point) const { return ViewportRay(point / PixelSize()); }

    /// The size of its target or of the screen.
    Vec2 PixelSize() const;
    /// What it would see in a picture of this width over height.
    View ViewFor(float aspect) const;

    /// Degrees from the bottom of the picture to the top.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    /// Metres from the middle of an orthographic picture to its top.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float Near() const { return _near; }
    float Far() const { return _far; }
    void SetRange(float near, float far);

    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    LayerMask VisibleLayers() const { return _layers; }
    void SetVisibleLayers(LayerMask layers) { _layers = layers; }
    void SetClear(ClearMode mode, const Color& background = Colors::Black);
    Texture* Target() const { return _target; }
    /// A texture that has been made a target, or null for the screen. Such a camera draws only in the frames in which a
    /// canvas shows its texture.
    void SetTarget(Texture* target) { _target = target; }

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the width and height of what it sees at a distance.
    Vec2 HalfExtent(float distance, float aspect) const;
    Vec2 HalfExtent(float distance) const { return HalfExtent(distance, PixelSize().x / PixelSize().y); }

    float _fieldOfView = 60;
    bool _orthographic = false;
    float _orthographicSize = 5;
    float _near = 0.1f, _far = 600;  ///< Metres.
    float _depth = 0;
    LayerMask _layers = LayerMask::All();
    ClearMode _clear = ClearMode::Sky;
    Color _background = Colors::Black;
    bool _shadows = true;
    bool _fog = true;
    Ref<Texture> _target;
};

}  // namespace Engine
