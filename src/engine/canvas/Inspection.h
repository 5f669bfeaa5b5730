#pragma once

#include "engine/scene/Object.h"

/// What is on the canvases, as tools and tests ask for it.
namespace Engine::Inspection {

struct Item {
    Ref<Object> object;
    Rect rect;            ///< The part of the screen that it covers, in pixels from the bottom left.
    std::string text;     ///< Of its label; for a control, of the first label below it.
    std::string control;  ///< "button", "toggle", "slider" and so on; empty for anything else.
    bool interactable = false;
};

/// Every object of which some part is on the screen, covered or not, from back to front.
std::vector<Item> OnScreen();

/// Whether `thing` is its name, a type of one of its components, its text, or a method that its control is bound to.
/// "Tile/Buy" is a Buy below an object named Tile.
bool Matches(const Item& item, std::string_view thing);
/// Whether the steps of "Tile/Panel", read upwards, name ancestors of the object, each above the one before.
bool LiesBelow(const Object& object, std::string_view path);
/// What is on the screen and matches: controls first, and each sort from front to back.
std::vector<Item> Find(std::string_view thing);

/// A point at which a pointer reaches it, or the control that it is part of. None while it is covered.
std::optional<Vec2> FreePoint(const Item& item);

}  // namespace Engine::Inspection
