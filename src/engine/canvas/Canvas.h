#pragma once

#include "engine/canvas/UIRect.h"

namespace Engine {

/// Shows the rectangles below it. Disabling it hides them from the eye and from pointers while their components run on.
///
/// The outermost canvas covers the screen and is at least 1280 by 720 units, with the surplus along one axis. It poses
/// its object so that the world positions of the objects below it are screen pixels.
class Canvas final : public UIElement {
public:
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
    static Affine RootToScreen();

private:
    friend class UIRect;

    void OnCreate() override;

    /// Has every canvas laid out again if the screen's size has changed.
    static void FollowScreen();
    void CoverScreen() const;

    std::optional<int> _sortOrder;
};

}  // namespace Engine
