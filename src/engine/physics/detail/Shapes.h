#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/detail/Geometry.h"

class btCollisionShape;

namespace Engine::Physics {

/// The scaled geometry of a collider, around its own origin. The constructors throw `std::invalid_argument` for
/// measures that give no shape.
class Shape {
public:
    virtual ~Shape();

    /// Where its origin is, seen from the collider's object.
    Vec3 Offset() const { return _offset; }
    const Bounds& Extent() const { return _extent; }

    /// Exact as long as the two are near each other.
    virtual Gap GapTo(const Capsule& probe) const = 0;
    /// Nothing for a ray that starts inside.
    virtual std::optional<Impact> Raycast(const Ray& ray, float reach) const = 0;
    /// See `Advance`.
    virtual std::optional<Impact> Sweep(const Capsule& probe, Vec3 direction, float reach) const;

    /// Its surface, three corners a triangle, with `Cross(b - a, c - a)` pointing out.
    virtual std::vector<Vec3> Triangles() const = 0;
    virtual std::optional<Capsule> AsCapsule() const { return std::nullopt; }
    virtual bool IsConvex() const { return true; }

    btCollisionShape& ForBullet() const;

protected:
    Shape(Vec3 offset, const Bounds& extent);

    virtual std::unique_ptr<btCollisionShape> MakeForBullet() const = 0;

private:
    Vec3 _offset;
    Bounds _extent;
    mutable std::unique_ptr<btCollisionShape> _forBullet;
};

class BoxShape final : public Shape {
public:
    BoxShape(Vec3 center, Vec3 halfSize);

    Gap GapTo(const Capsule& probe) const override;
    std::optional<Impact> Raycast(const Ray& ray, float reach) const override;
    std::vector<Vec3> Triangles() const override;

private:
    std::unique_ptr<btCollisionShape> MakeForBullet() const override;

    std::array<Plane, 6> _faces;
};

/// A capsule along one of the axes, or a sphere.
class RoundShape final : public Shape {
public:
    RoundShape(Vec3 center, float radius, int axis = 1, float halfLength = 0);

    Gap GapTo(const Capsule& probe) const override { return GapBetween(_capsule, probe); }
    std::optional<Impact> Raycast(const Ray& ray, float reach) const override;
    std::vector<Vec3> Triangles() const override;
    std::optional<Capsule> AsCapsule() const override { return _capsule; }

private:
    std::unique_ptr<btCollisionShape> MakeForBullet() const override;

    Capsule _capsule;
    int _axis;
};

class HullShape final : public Shape {
public:
    explicit HullShape(const std::vector<Vec3>& points);

    Gap GapTo(const Capsule& probe) const override { return Polytope{_faces, _edges}.GapTo(probe); }
    std::optional<Impact> Raycast(const Ray& ray, float reach) const override;
    std::vector<Vec3> Triangles() const override { return _triangles; }

private:
    std::unique_ptr<btCollisionShape> MakeForBullet() const override;
    void AddFace(const std::vector<Vec3>& corners);

    std::vector<Plane> _faces;
    std::vector<Edge> _edges;
    std::vector<Vec3> _triangles;
};

}  // namespace Engine::Physics
