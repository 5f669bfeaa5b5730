/*
 * Lists what the canvases show as items, matches items against a name or a path, and looks for a
 * point where a pointer would reach one. `OnScreen` turns the survey into items, `Find` filters
 * and orders them through `Matches`, and `FreePoint` probes the hit test for a chosen item. An
 * item's rectangle and text are as they were when it was listed, while `FreePoint` asks what lies
 * under the pointer at the time of its call.
 */
#include "engine/canvas/Inspection.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Control.h"
#include "engine/canvas/pointer/Pointers.h"

namespace Engine::Inspection {
namespace {

Item Describe(Object& object, const Rect& rect) {
    Item item{&object, rect};
    for (const Control* control : object.FindAll<Control>()) {
        // The first enabled control that has a kind decides; once `item.control` is set, later
        // ones are passed over.
        if (!control->IsEnabled() || control->Kind().empty() || !item.control.empty()) continue;

        item.control = control->Kind();
        item.interactable = control->IsInteractable();
    }
    // On a scroll or an area, as on an object without a control, only a label of its own counts,
    // so that the text of something inside does not stand for the whole.
    const bool hasCaption = !item.control.empty() && item.control != "scroll" && item.control != "area";
    const auto* label = hasCaption ? object.FindInChildren<Label>() : object.Find<Label>();
    if (label && label->IsEnabled()) item.text = label->PlainText();
    return item;
}

bool HasType(const Object& object, std::string_view name) {
    for (const auto& component : object.Components()) {
        // Climbs the chain of base types, so a component also answers to the name of a type it
        // derives from.
        for (const TypeInfo* type = &component->ComponentType(); type; type = type->base) {
            if (type->name == name) return true;
        }
    }
    return false;
}

bool Reaches(Vec2 point, const Object& object) {
    Object* hit = Pointers::HitAt(point);
    if (!hit) return false;
    if (hit->IsWithin(object)) return true;

    // A caption lets pointers through to the face of its button, which may be its sibling.
    const Object* target = Pointers::PressTarget(hit);
    return object.IsWithin(*hit) || (target && object.Parent() && object.Parent()->IsWithin(*target));
}

}  // namespace

std::vector<Item> OnScreen() {
    std::vector<Item> items;
    for (const Shown& shown : Survey(SurveyFor::Pointing)) {
        if (const Rect rect = shown.VisibleBounds(); rect.size.x > 0) items.push_back(Describe(*shown.object, rect));
    }
    return items;
}

bool LiesBelow(const Object& object, std::string_view path) {
    const Object* above = object.Parent();
    // Takes the steps from last to first: for "Menu/Tile", `cut` is 4 and the step is "Tile", then
    // `end` is 4 and the step is "Menu". Ancestors between two steps are skipped. Taking the
    // nearest match is enough, as it leaves the most ancestors for the remaining steps. An empty
    // path holds for any object.
    for (std::size_t end = path.size(); end != std::string_view::npos && end > 0;) {
        const std::size_t cut = path.rfind('/', end - 1);
        const std::size_t begin = cut == std::string_view::npos ? 0 : cut + 1;
        while (above && above->Name() != path.substr(begin, end - begin)) above = above->Parent();
        if (!above) return false;
        above = above->Parent();
        end = cut;
    }
    return true;
}

bool MatchesWhole(const Item& item, std::string_view thing) {
    const Object& object = *item.object;
    const auto isBound = [thing](const Control* control) { return control->Calls(thing); };
    // Without the check for an empty `thing`, it would match each item that has no text.
    return object.Name() == thing || (!thing.empty() && item.text == thing) || HasType(object, thing) ||
           std::ranges::any_of(object.FindAll<Control>(), isBound);
}

bool Matches(const Item& item, std::string_view thing) {
    // A text such as "0/5" is itself a thing; otherwise what follows the last "/" must lie below what comes before.
    if (MatchesWhole(item, thing)) return true;
    // What follows the last "/" holds no further one, so the recursion goes one level deep.
    const std::size_t cut = thing.rfind('/');
    return cut != std::string_view::npos && Matches(item, thing.substr(cut + 1)) &&
           LiesBelow(*item.object, thing.substr(0, cut));
}

std::vector<Item> Find(std::string_view thing) {
    std::vector<Item> items = OnScreen();
    std::erase_if(items, [thing](const Item& item) { return !Matches(item, thing); });
    // The reversal puts the frontmost first, and the partition must be stable to keep that order
    // within both groups.
    std::ranges::reverse(items);
    std::ranges::stable_partition(items, [](const Item& item) { return !item.control.empty(); });
    return items;
}

std::optional<Vec2> FreePoint(const Item& item) {
    // A button's own face comes before a point that a button within it would take.
    const bool takesPresses = Pointers::PressTarget(item.object) == item.object;
    // Tries 25 points, the centre first and those near the edges last. For a rectangle at (100,
    // 200) of size (40, 20), the first two are (120, 210) and (110, 210).
    for (const float y : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
        for (const float x : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
            const Vec2 point = item.rect.min + item.rect.size * Vec2(x, y);
            if (takesPresses ? Pointers::PressTarget(Pointers::HitAt(point)) == item.object
                             : Reaches(point, *item.object)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

}  // namespace Engine::Inspection
