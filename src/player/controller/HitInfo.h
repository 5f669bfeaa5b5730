#pragma once

#include "engine/scene/Object.h"

namespace QMFramework {

/// What one ray of a shot has hit.
struct HitInfo {
    /// From what was hit towards the shooter; zero when either is missing.
    Engine::Vec3 Direction() const {
        if (!HitTransfrom || !HitFrom) return Engine::Vec3(0);
        return Engine::Math::Normalized(HitFrom->Position() - HitTransfrom->Position());
    }
    float RealDamage() const { return Multiply * static_cast<float>(Damage); }

    int Damage = 0;
    Engine::Ref<Engine::Object> HitTransfrom;
    Engine::Vec3 HitPoint{0};
    Engine::Ref<Engine::Object> HitFrom;  ///< The shooter's fire point.
    float Multiply = 0;
    std::string Tag;
    Engine::Vec3 FirePoint{0};
    float Force = 0;
};

}  // namespace QMFramework
