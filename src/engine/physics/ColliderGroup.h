#pragma once

#include "engine/scene/Component.h"

namespace Engine {

namespace Physics {
class Cluster;
}

/// Stands on the root of an animated character and makes its bone colliders free: they hide behind one sphere that
/// follows only this object, and their poses are read only when a cast or a moving body enters it.
///
/// It takes the colliders below this object, not those on it. They set off no triggers and never collide with each
/// other. While a rigid body moves one of them, as in a ragdoll, that one may leave the sphere, and it passes through
/// every collider of another group, whether a body moves it or not.
class ColliderGroup : public Component {
public:
    static void Describe(Type<ColliderGroup>& type);

    ColliderGroup();
    ~ColliderGroup() override;

    /// The engine's record of it.
    Physics::Cluster& AsCluster() const { return *_cluster; }

private:
    friend class Physics::Cluster;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    Vec3 _center{0, 0.9f, 0};
    float _radius = 1.4f;  ///< Must hold the colliders in every animated pose.
    std::unique_ptr<Physics::Cluster> _cluster;
};

}  // namespace Engine
