#pragma once

#include "engine/scene/Component.h"

/// Finding what a script calls a THING: an object by its name, a component type on it, its label's text, or the method
/// that its control is bound to.
namespace Drive {

/// Those that show on a canvas, then the active ones outside any canvas.
std::vector<Engine::Object*> FindPresent(std::string_view thing);
/// Those that are present, then those that are active but out of sight.
std::vector<Engine::Object*> FindActive(std::string_view thing);
/// The object's first component of this type or one derived from it.
Engine::Component* FindComponent(const Engine::Object& object, std::string_view typeName);

}  // namespace Drive
