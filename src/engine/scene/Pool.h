#pragma once

#include "engine/scene/Object.h"

/// Reuses instances of templates (or of live objects) that come and go often. Spare ones go with their scene.
namespace Engine::Pool {

/// An active instance at a pose in the world, with the original's scale. Its components have had `OnSpawned`.
Object& Spawn(const Object& original, Vec3 position, const Quat& rotation, Object* parent = nullptr);

/// Takes an instance back, after this much game time. An earlier despawn, or being spawned again, cancels a waiting
/// one. An object that the pool did not spawn is only deactivated. Null is harmless.
void Despawn(Object* instance, float delay = 0);

/// Runs the delayed despawns that are due. The frame does this.
void Update();

}  // namespace Engine::Pool
