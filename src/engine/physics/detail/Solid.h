#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/detail/Shapes.h"

struct btDbvtNode;

namespace Engine {
class ColliderGroup;
}

namespace Engine::Physics {

class BulletBody;
class Cluster;
class Motion;

/// What `Space` keeps track of: a solid by itself, or a cluster of them.
class Occupant {
public:
    explicit Occupant(bool isCluster) : isCluster(isCluster) {}
    Occupant(const Occupant&) = delete;
    virtual ~Occupant() = default;

    /// Has `Space` call `Place` before its next query.
    void NoteMove();
    /// Catches up with its object's pose.
    virtual void Place() = 0;

    const bool isCluster;
    LayerMask layers;
    Bounds bounds;  ///< Empty while it has no shape.

private:
    friend class Space;

    bool _isInSpace = false;
    bool _isStale = false;
    btDbvtNode* _leaf = nullptr;
    bool _isLevelLeaf = false;  ///< Which tree the leaf is in.
    LayerMask _leafLayers;      ///< As its tree counted them.
};

/// A collider as the physics sees it: a shape at a place in the world. The queries here are all in world space.
class Solid final : public Occupant {
public:
    explicit Solid(Collider& collider);
    ~Solid() override;

    void Enter();
    void Leave();
    /// Looks again for its layer, its body and its group.
    void Rebind();
    void Reshape();
    void Place() override;

    bool IsPresent() const { return serial != 0 && collider.IsEnabled() && collider.Owner().IsActiveInScene(); }
    bool IsTrigger() const { return collider.IsTrigger(); }
    bool IsCharacter() const { return collider.IsCharacter(); }
    /// Whether it is part of the level: neither of a body, nor of a character.
    bool IsScenery() const { return !motion && !family && !IsCharacter(); }
    /// Whether it is a bone that a rigid body moves out of its group's hiding place, as in a ragdoll.
    bool IsRagdollPart() const { return family && !_isHidden; }

    Gap GapTo(const Capsule& probe) const;
    /// A ray cast for a point, and otherwise a sweep.
    std::optional<Impact> Cast(const Capsule& probe, Vec3 direction, float reach) const;
    bool Overlaps(const Solid& other) const;

    Collider& collider;
    std::uint64_t serial = 0;      ///< Rises each time one enters, and settles every question of order. 0 when out.
    std::unique_ptr<Shape> shape;  ///< Null for faulty measures or no scale.
    Placement placement;           ///< Of the shape.
    LayerMask meets;
    Motion* motion = nullptr;
    Cluster* family = nullptr;            ///< The group above it, whether or not it hides in it just now.
    std::unique_ptr<BulletBody> standIn;  ///< What moving bodies collide with, as long as this does not move like them.
    Bounds changed;                       ///< Everywhere it has been since the last step, if it has moved or changed.

private:
    void Unbind();
    void BuildShape(Vec3 scale);
    void NoteChange();

    std::optional<Vec3> _shapeScale;  ///< Nothing when the shape is out of date.
    Placement _objectPlacement;
    bool _isHidden = false;  ///< In its family's cluster.
};

/// The solids that hide behind the sphere of a collider group.
class Cluster final : public Occupant {
public:
    explicit Cluster(ColliderGroup& group) : Occupant(true), _group(group) {}

    void Add(Solid& solid);
    void Remove(Solid& solid);
    void Place() override;

    Capsule sphere;
    std::vector<Solid*> members;

private:
    ColliderGroup& _group;
};

void RebindCollidersWithin(Object& top);

}  // namespace Engine::Physics
