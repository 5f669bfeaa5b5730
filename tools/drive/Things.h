#pragma once

#include "engine/scene/Component.h"

/// Finding what a script calls a THING: an object by its name, a component type on it, its label's text, or the method
/// that its control is bound to.
namespace Drive {

/// All active objects, parents first.
std::vector<Engine::Object*> ActiveObjects();
bool Matches(const Engine::Object& object, std::string_view thing);
/// The object's first component of this type or one derived from it.
Engine::Component* FindComponent(const Engine::Object& object, std::string_view typeName);

}  // namespace Drive
