/*
 * Flattens the object trees under the root canvases into one list, parents before children, then
 * orders it by canvas. Visit takes `shown` by value: what an object adds to alpha, clip, shade or
 * order reaches those below it but not its siblings. The layout has to settle before the walk,
 * because each entry copies its place and rectangle.
 */
#include "engine/canvas/Survey.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UIGroup.h"
#include "engine/canvas/controls/Control.h"
#include "engine/render/Screen.h"

namespace Engine {
namespace {

// Half a step of an 8-bit channel; a fainter alpha would round to 0.
constexpr float TooFaintToDraw = 0.5f / 255;

template <class T>
const T* FindEnabled(const Object& object) {
    const T* component = object.Find<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

void ApplyLook(const Control& control, Shown& shown) {
    const Control::Look look = control.CurrentLook();
    shown.shade = shown.shade * look.shade;
    if (look.scale != 1) shown.place = shown.place.Scaled(look.scale, shown.local.Center());
}

/// `shown` comes with the object and its place filled in, and the rest as it holds for its parent.
void Visit(Shown shown, SurveyFor purpose, std::vector<Shown>& all) {
    const Object& object = *shown.object;
    if (const auto* canvas = object.Find<Canvas>()) {
        // Leaves out everything below a disabled canvas too, since the walk ends here.
        if (!canvas->IsEnabled()) return;
        shown.sortOrder = canvas->SortOrder().value_or(shown.sortOrder);
    }
    if (const auto* group = FindEnabled<UIGroup>(object)) {
        shown.shade.alpha *= group->Alpha();
        // Once a group above lets pointers through, a group further down cannot turn blocking back
        // on.
        shown.takesPointers &= group->BlocksPointers();
    }
    const float faintest = purpose == SurveyFor::Drawing ? TooFaintToDraw : 0;
    if (shown.shade.alpha <= faintest || shown.place.toScreen.IsFlat()) return;

    if (const auto* rect = object.Find<UIRect>()) shown.local = rect->Local();
    // Taken before the control's look is applied, so a control that scales while pressed does not
    // scale its own clip.
    if (FindEnabled<UIClip>(object)) shown.clip = shown.VisibleBounds();
    if (const auto* control = FindEnabled<Control>(object); control && purpose == SurveyFor::Drawing) {
        ApplyLook(*control, shown);
    }
    all.push_back(shown);

    // The loop overwrites `shown.place`, so the parent's is kept for the next child.
    const Placement place = shown.place;
    for (int index = 0; index < object.ChildCount(); ++index) {
        shown.object = &object.Child(index);
        if (!shown.object->IsActive()) continue;

        shown.place = place.Child(*shown.object);
        Visit(shown, purpose, all);
    }
}

}  // namespace

Color Shade::operator()(const Color& color) const {
    const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    const auto channel = [&](float value) { return Math::Lerp(grey, value, saturation) * brightness; };
    return {channel(color.r), channel(color.g), channel(color.b), color.a * alpha};
}

Rect Shown::VisibleBounds() const {
    return Intersection(place.toScreen.Bounds(local), clip.value_or(Rect{{0, 0}, Screen::Size()}));
}

bool Shown::Contains(Vec2 screenPoint) const {
    // The clip is tested in screen space but the rectangle in its own, which keeps the test exact
    // for turned objects.
    return (!clip || clip->Contains(screenPoint)) && local.Contains(place.toScreen.Inverse()(screenPoint));
}

std::vector<Shown> Survey(SurveyFor purpose) {
    UIRect::SettleAll();
    std::vector<Shown> all;
    for (const Canvas* canvas : Scene::FindAll<Canvas>()) {
        if (canvas->IsRoot()) Visit({.object = &canvas->Owner(), .place = canvas->RootPlacement()}, purpose, all);
    }
    // Has to be stable: entries of equal order keep their tree order, so children stay in front of
    // parents.
    if (!std::ranges::is_sorted(all, {}, &Shown::sortOrder)) std::ranges::stable_sort(all, {}, &Shown::sortOrder);
    return all;
}

}  // namespace Engine
