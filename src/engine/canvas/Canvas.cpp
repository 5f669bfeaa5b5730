/*
 * Draws all canvases from one survey split over two sheets, and fits the outermost canvas to the
 * screen. The painter for the lower sheet takes the survey, draws its part and leaves the rest in
 * a global, which the painter for the upper sheet empties, so the lower one must run first. Layout
 * uses units scaled to screen pixels; a canvas bound to a usable camera gets a perspective
 * placement on top of that scale.
 */
#include "engine/canvas/Canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/Survey.h"
#include "engine/canvas/UIGraphic.h"
#include "engine/core/Global.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"

namespace Engine {
namespace {

struct CoveredScreen {
    Vec2 size;
};

void Paint(DrawList& list, std::span<const Shown> shownItems) {
    for (const Shown& shown : shownItems) {
        const auto* graphic = shown.object->Find<UIGraphic>();
        if (!graphic || !graphic->IsEnabled()) continue;

        if (shown.clip) list.PushClip(*shown.clip);
        Guarded(graphic, [&] { graphic->Draw(list, shown); });
        if (shown.clip) list.PopClip();
    }
}

/// One survey serves both sheets: what lies under the overlay is drawn at once, and the rest waits for its sheet.
struct CanvasesOverOverlay {
    std::vector<Shown> shown;
};

void PaintCanvasesUnderOverlay(DrawList& list) {
    std::vector<Shown> all = Survey(SurveyFor::Drawing);
    // Splits at the first item that belongs above the overlay, which is right only while the
    // survey lists items by rising sort order.
    const auto over =
        std::ranges::find_if(all, [](const Shown& shown) { return shown.sortOrder >= Canvas::OverOverlaySortOrder; });
    Paint(list, {all.begin(), over});
    Global<CanvasesOverOverlay>().shown.assign(over, all.end());
}

void PaintCanvasesOverOverlay(DrawList& list) {
    // Taking the list leaves the global empty, so no item is drawn twice or kept beyond its
    // drawing.
    Paint(list, std::exchange(Global<CanvasesOverOverlay>().shown, {}));
}

}  // namespace

REGISTER_TYPE(Canvas);

void Canvas::Describe(Type<Canvas>& type) {
    type.Order(UIRect::HookOrder - 1)
        .Field("sortOrder", &Canvas::_sortOrder)
        .Field("space", &Canvas::_space)
        .Field("worldCamera", &Canvas::_worldCamera)
        .Field("planeDistance", &Canvas::_planeDistance);
}

// The smaller ratio wins, so the reference area always fits. A screen of 1600 by 720 gives
// min(1.25, 1) = 1, and the canvas is 1600 units wide.
float Canvas::ScaleFactor() {
    const Vec2 ratio = Screen::Size() / ReferenceSize;
    return std::min(ratio.x, ratio.y);
}

bool Canvas::IsRoot() const {
    return !Owner().Parent() || !Owner().Parent()->FindInParents<Canvas>();
}

PlaneMap Canvas::RootToScreen() {
    return {glm::mat2(ScaleFactor()), Screen::Size() * 0.5f};
}

// Falls back to the flat map while the camera is missing, orthographic or without a field of view.
// For a screen 720 pixels high and a field of view of 90 degrees, the focal length is 360 pixels.
// `_planeDistance` plays no part here.
Placement Canvas::RootPlacement() const {
    const Camera* camera = IsCameraBound() ? _worldCamera.Get() : nullptr;
    if (!camera || camera->IsOrthographic() || camera->FieldOfView() <= 0) return {RootToScreen()};

    // The plane stands where one of its pixels shows as one screen pixel.
    const float focal = Screen::Size().y / 2 / std::tan(camera->FieldOfView() * Math::DegToRad / 2);
    const Vec2 centre = Screen::Size() * 0.5f;
    const Mat4 pose = glm::scale(Mat4(1), Vec3(ScaleFactor()));
    // Points left in the plane have depth 0 and land exactly where `RootToScreen` puts them.
    return {PlaneMap::Seen(pose, focal, centre), pose, focal, centre};
}

void Canvas::BindToCamera(Camera* camera, float planeDistance) {
    _space = Space::Camera;
    _worldCamera = camera;
    _planeDistance = planeDistance;
}

void Canvas::OnCreate() {
    UIElement::OnCreate();
    Screen::SetPainter(Screen::Sheet::Canvas, PaintCanvasesUnderOverlay);
    Screen::SetPainter(Screen::Sheet::CanvasOverOverlay, PaintCanvasesOverOverlay);
}

void Canvas::FollowScreen() {
    // Stores the new size while comparing it with the old one, so each change invalidates the
    // canvases just once.
    if (std::exchange(Global<CoveredScreen>().size, Screen::Size()) == Screen::Size()) return;
    for (const Canvas* canvas : Scene::FindAll<Canvas>()) canvas->Rectangle().Invalidate();
}

void Canvas::CoverScreen() const {
    const Vec2 size = Screen::Size() / ScaleFactor();
    UIRect& rect = Require<UIRect>();
    rect._pivot = Alignment();
    // The size is in canvas units but the centre is in pixels: at 1920 by 1080, a slot of 1280 by
    // 720 starts at (320, 180) and is centred on (960, 540).
    rect._slot = {(Screen::Size() - size) * 0.5f, size};
    Owner().SetLocalScale(Vec3(ScaleFactor()));
}

}  // namespace Engine
