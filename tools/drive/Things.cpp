#include "drive/Things.h"

using namespace Engine;

namespace Drive {
namespace {

void CollectActive(Object& object, std::vector<Object*>& found) {
    if (!object.IsActive()) return;

    found.push_back(&object);
    for (int index = 0; index < object.ChildCount(); ++index) CollectActive(object.Child(index), found);
}

}  // namespace

std::vector<Object*> ActiveObjects() {
    std::vector<Object*> found;
    for (Object* root : Scene::Roots()) CollectActive(*root, found);
    return found;
}

bool Matches(const Object& object, std::string_view thing) {
    return object.Name() == thing || FindComponent(object, thing);
}

Component* FindComponent(const Object& object, std::string_view typeName) {
    for (const std::unique_ptr<Component>& component : object.Components()) {
        for (const TypeInfo* type = &component->ComponentType(); type; type = type->base) {
            if (type->name == typeName) return component.get();
        }
    }
    return nullptr;
}

}  // namespace Drive
