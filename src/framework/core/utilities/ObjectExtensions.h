#pragma once

#include "engine/scene/Component.h"

// Operations on objects that may be missing; null does nothing.
namespace QMFramework {

namespace SceneObjectExtension {

void SetActiveFast(Engine::Object* target, bool active);

}  // namespace SceneObjectExtension

namespace ComponentExtension {

/// Sets the flag of the component's object, unless its activity in the scene is already as wanted: so below an inactive
/// parent nothing is switched off.
void SetActiveFast(const Engine::Component* component, bool active);

}  // namespace ComponentExtension
}  // namespace QMFramework

namespace TransformExtension {

void ResetLocal(Engine::Object* object);
/// They go at the end of the frame.
void RemoveAllChildren(const Engine::Object* parent);

}  // namespace TransformExtension
