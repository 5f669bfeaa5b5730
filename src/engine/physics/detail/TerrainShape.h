#pragma once

#include "engine/physics/detail/Shapes.h"

namespace Engine::Physics {

/// A height map of two triangles a cell. What is below its surface counts as inside.
class TerrainShape final : public Shape {
public:
    TerrainShape(const std::vector<std::vector<float>>& heights, Vec3 size);

    Gap GapTo(const Capsule& probe) const override;
    std::optional<Impact> Raycast(const Ray& ray, float reach) const override;
    std::optional<Impact> Sweep(const Capsule& probe, Vec3 direction, float reach) const override;
    std::vector<Vec3> Triangles() const override { return _triangles; }
    bool IsConvex() const override { return false; }

private:
    std::unique_ptr<btCollisionShape> MakeForBullet() const override;

    /// Calls `visit` with the ground below each triangle in the area.
    template <class Visit>
    void ForColumnsIn(const Bounds& area, Visit visit) const;
    /// The nearest of what `cast(column)` finds on a probe's way.
    template <class Cast>
    std::optional<Impact> March(const Capsule& probe, Vec3 direction, float reach, Cast cast) const;

    int _columns, _rows;  ///< Of cells.
    Vec2 _cellSize;
    std::vector<Vec3> _triangles;
};

}  // namespace Engine::Physics
