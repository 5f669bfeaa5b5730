#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Something that walks by other means, such as a player, and that agents go around and never through. It holds its
/// place against them.
class NavObstacle : public Component {
public:
    static void Describe(Type<NavObstacle>& type);

    float radius = 0.35f;  ///< Metres around its object's position.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
