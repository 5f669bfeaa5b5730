#pragma once

#include "engine/canvas/UIRect.h"

namespace Engine {

class Camera;

/// Shows the rectangles below it. Disabling it hides them from the eye and from pointers while their components run on.
///
/// The outermost canvas covers the screen and is at least 1280 by 720 units, with the surplus along one axis. It poses
/// its object so that the world positions of the objects below it are screen pixels.
///
/// An outermost canvas bound to a camera is seen through that camera's lens: it still fills the screen, but what leans
/// out of its plane, or stands in front of or behind it, shows in perspective. It is drawn over the world all the same.
class Canvas final : public UIElement {
public:
    enum class Space { Screen, Camera };

    static void Describe(Type<Canvas>& type);

    static constexpr Vec2 ReferenceSize{1280, 720};
    /// Canvases from this sort order on cover the overlay, as menus and ads must; the rest lie under it.
    static constexpr int OverOverlaySortOrder = 20;

    /// Screen pixels per canvas unit.
    static float ScaleFactor();

    /// Higher is in front. A canvas without one is drawn in its place among its siblings, or else at 0.
    std::optional<int> SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }

    bool IsRoot() const;
    static PlaneMap RootToScreen();
    /// Where the outermost canvas lies: flat on the screen, or in front of its camera.
    Placement RootPlacement() const;

    /// Whether it is seen through a camera; the camera may come later, or go, and then it is flat.
    bool IsCameraBound() const { return _space == Space::Camera; }
    void BindToCamera(Camera* camera, float planeDistance);
    Camera* BoundCamera() const { return _worldCamera.Get(); }
    /// Metres in front of the camera, as the camera's near plane must allow.
    float PlaneDistance() const { return _planeDistance; }

private:
    friend class UIRect;

    void OnCreate() override;

    /// Has every canvas laid out again if the screen's size has changed.
    static void FollowScreen();
    void CoverScreen() const;

    std::optional<int> _sortOrder;
    Space _space = Space::Screen;
    Ref<Camera> _worldCamera;
    float _planeDistance = 100;
};

}  // namespace Engine
