#pragma once

#include "engine/physics/Collider.h"

// The collider shapes. All measures are in the object's own space.
namespace Engine {

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec3 Center() const { return _center; }
    Vec3 Size() const { return _size; }
    void SetBox(Vec3 center, Vec3 size);

private:
    std::unique_ptr<Physics::Shape> MakeShape(Vec3 scale) const override;

    Vec3 _center{0};
    Vec3 _size{1};
};

/// A box cut in half: its top rises from the lower edge at -Z to the upper edge at +Z.
class RampCollider : public BoxCollider {
private:
    std::unique_ptr<Physics::Shape> MakeShape(Vec3 scale) const override;
};

class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    std::unique_ptr<Physics::Shape> MakeShape(Vec3 scale) const override;

    Vec3 _center{0};
    float _radius = 0.5f;
};

enum class LongAxis { X, Y, Z };

class CapsuleCollider : public SphereCollider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    /// From tip to tip. Below twice the radius it is a sphere.
    float Height() const { return _height; }
    void SetHeight(float height);
    LongAxis Along() const { return _axis; }

private:
    std::unique_ptr<Physics::Shape> MakeShape(Vec3 scale) const override;

    float _height = 2;
    LongAxis _axis = LongAxis::Y;
};

/// Has the measures of a capsule, with flat ends.
class CylinderCollider : public CapsuleCollider {
private:
    std::unique_ptr<Physics::Shape> MakeShape(Vec3 scale) const override;
};

/// The smallest convex shape around some points. A hollow or bent thing takes several colliders.
class ConvexCollider : public Collider {
public:
    static void Describe(Type<ConvexCollider>& type);

private:
    std::unique_ptr<Physics::Shape> MakeShape(Vec3 scale) const override;

    std::vector<Vec3> _points;
};

}  // namespace Engine
