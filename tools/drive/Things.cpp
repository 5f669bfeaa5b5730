/*
 * Turns the text a script uses for a thing into objects. Matches from the canvas inspection come
 * first, then those from a walk down the scene's roots, and a text that matches nothing whole is
 * tried as a path. The two public searches differ only in whether the walk enters canvases.
 */
#include "drive/Things.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Inspection.h"

using namespace Engine;

namespace Drive {
namespace {

void Collect(Object& object, std::string_view thing, bool intoCanvases, std::vector<Object*>& found) {
    // An inactive object, or a canvas when those are left out, ends the walk for everything below
    // it too.
    if (!object.IsActive() || (!intoCanvases && object.Find<Canvas>())) return;

    if (object.Name() == thing || FindComponent(object, thing)) found.push_back(&object);
    for (int index = 0; index < object.ChildCount(); ++index) Collect(object.Child(index), thing, intoCanvases, found);
}

std::vector<Object*> Find(std::string_view thing, bool outOfSightToo) {
    std::vector<Object*> found;
    for (const Inspection::Item& item : Inspection::Find(thing)) found.push_back(item.object);
    for (Object* root : Scene::Roots()) Collect(*root, thing, outOfSightToo, found);
    // A text such as "0/5" is itself a thing; only what matches nothing whole is read as a path.
    const std::size_t cut = thing.rfind('/');
    if (!found.empty() || cut == std::string_view::npos) return found;

    // "Menu/Play/Label" searches for "Label" and keeps what lies below "Menu/Play". The last part
    // holds no slash, so this recurses only once.
    found = Find(thing.substr(cut + 1), outOfSightToo);
    std::erase_if(found,
                  [path = thing.substr(0, cut)](const Object* each) { return !Inspection::LiesBelow(*each, path); });
    return found;
}

}  // namespace

std::vector<Object*> FindPresent(std::string_view thing) {
    return Find(thing, false);
}

std::vector<Object*> FindActive(std::string_view thing) {
    return Find(thing, true);
}

Component* FindComponent(const Object& object, std::string_view typeName) {
    // A text that names no type leaves this null, and then no component matches.
    const TypeInfo* type = TypeInfo::Find(typeName);
    for (const std::unique_ptr<Component>& component : object.Components()) {
        if (type && component->ComponentType().IsA(*type)) return component.get();
    }
    return nullptr;
}

}  // namespace Drive
