/*
 * Converts vectors and placements between the engine's types and Bullet's.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/detail/Geometry.h"

namespace Engine::Physics {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Placement& placement) {
    const Quat& turn = placement.rotation;
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(placement.position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Placement FromBullet(const btTransform& transform) {
    // Bullet keeps the turn as a matrix, so the quaternion may come back with all signs flipped,
    // which is the same rotation. `Quat` takes w first, `btQuaternion` last.
    const btQuaternion turn = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat(turn.w(), turn.x(), turn.y(), turn.z())};
}

}  // namespace Engine::Physics
