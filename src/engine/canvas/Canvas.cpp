#include "engine/canvas/Canvas.h"

#include "engine/canvas/Survey.h"
#include "engine/canvas/UIGraphic.h"
#include "engine/core/Global.h"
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
    const auto over =
        std::ranges::find_if(all, [](const Shown& shown) { return shown.sortOrder >= Canvas::OverOverlaySortOrder; });
    Paint(list, {all.begin(), over});
    Global<CanvasesOverOverlay>().shown.assign(over, all.end());
}

void PaintCanvasesOverOverlay(DrawList& list) {
    Paint(list, std::exchange(Global<CanvasesOverOverlay>().shown, {}));
}

}  // namespace

REGISTER_TYPE(Canvas);

void Canvas::Describe(Type<Canvas>& type) {
    type.Order(UIRect::HookOrder - 1).Field("sortOrder", &Canvas::_sortOrder);
}

float Canvas::ScaleFactor() {
    const Vec2 ratio = Screen::Size() / ReferenceSize;
    return std::min(ratio.x, ratio.y);
}

bool Canvas::IsRoot() const {
    return !Owner().Parent() || !Owner().Parent()->FindInParents<Canvas>();
}

Affine Canvas::RootToScreen() {
    return {glm::mat2(ScaleFactor()), Screen::Size() * 0.5f};
}

void Canvas::OnCreate() {
    UIElement::OnCreate();
    Screen::SetPainter(Screen::Sheet::Canvas, PaintCanvasesUnderOverlay);
    Screen::SetPainter(Screen::Sheet::CanvasOverOverlay, PaintCanvasesOverOverlay);
}

void Canvas::FollowScreen() {
    if (std::exchange(Global<CoveredScreen>().size, Screen::Size()) == Screen::Size()) return;
    for (const Canvas* canvas : Scene::FindAll<Canvas>()) canvas->Rectangle().Invalidate();
}

void Canvas::CoverScreen() const {
    const Vec2 size = Screen::Size() / ScaleFactor();
    UIRect& rect = Require<UIRect>();
    rect._pivot = Alignment();
    rect._slot = {(Screen::Size() - size) * 0.5f, size};
    Owner().SetLocalScale(Vec3(ScaleFactor()));
}

}  // namespace Engine
