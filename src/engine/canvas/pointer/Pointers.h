#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

/// Takes fingers and the free mouse to the handlers of the canvases.
namespace Engine::Pointers {

/// The frontmost object that stops a pointer at this point of the screen, or null.
Object* HitAt(Vec2 screenPoint);
/// The object that a press on `hit` would go to, or null.
Object* PressTarget(Object* hit);

/// Raised when a pointer goes down, before any handler hears of it, with what it hit or null.
Event<Object*>& OnAnyPress();

/// Hands out what pointers did since the last frame. The frame does this.
void Dispatch();

}  // namespace Engine::Pointers
