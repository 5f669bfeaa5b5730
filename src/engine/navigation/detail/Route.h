#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/detail/Surface.h"

namespace Engine::Navigation {

/// A place on the mesh and the polygons from there to a goal. It stays true however the walker strays.
class Route {
public:
    Route(Surface& surface, const Spot& start);

    bool IsOn(const Surface* surface) const { return surface && _surface == surface; }
    Vec3 Position() const;
    Vec3 End() const;

    void LeadTo(Vec3 destination);
    void Clear();

    PathStatus Status() const { return _status; }
    NavPath AsPath() const;
    float Length() const;
    bool HasLink() const;

    /// Finds the next corners again, and now and then a short cut.
    void LookAhead();
    /// The level direction to the next corner.
    Vec3 Heading() const;
    /// The level distance to the end, or infinity while that is still several corners away.
    float DistanceToStop() const;

    /// Goes a short way, along the edges of the mesh where it must.
    void Advance(Vec3 step);
    /// Goes to a point nearby, and returns whether it got there.
    bool ShiftTo(Vec3 point);
    /// If a link starts this near ahead, it goes on from the link's far end, and returns that.
    std::optional<Vec3> EnterLinkWithin(float distance);

private:
    static constexpr int MaxCorners = 128;
    /// Fills the room with the corners ahead, and returns those it used.
    std::span<const Vec3> Corners(std::array<Vec3, MaxCorners>& room) const;
    void FindCorners();
    bool StretchTo(const Spot& goal);

    Ref<Surface> _surface;
    dtPathCorridor _corridor;
    PathStatus _status = PathStatus::Complete;
    std::optional<Vec3> _searchedGoal;

    Vec3 _corner{0};
    Vec3 _approach{0};        ///< The heading when the corner was found.
    float _beyondCorner = 0;  ///< Metres from the corner to the end.
    dtPolyRef _linkAtCorner = 0;
    std::optional<Vec3> _nextCorner;
    int _looks = 0;
};

}  // namespace Engine::Navigation
