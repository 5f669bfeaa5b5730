#pragma once

#include "engine/content/Asset.h"

namespace Engine {

/// What a surface is made of: how bodies slide and bounce on it, and the key by which the game picks sounds and marks.
class PhysicMaterial : public Asset {
public:
    static void Describe(Type<PhysicMaterial>& type);

    static constexpr float DefaultFriction = 0.6f;

    float friction = DefaultFriction;  ///< Two surfaces use the geometric mean of theirs.
    float bounciness = 0;              ///< From 0 to 1. Two surfaces use the greater of theirs.
};

}  // namespace Engine
