#pragma once

#include <array>

#include "engine/navigation/NavMesh.h"

namespace Engine {

namespace Navigation {
class Crowd;
class Route;
}  // namespace Navigation

/// Walks its object over the navigation mesh to a destination, around other agents and obstacles. It moves before the
/// game's frame hooks. Writing the object's position puts it on the mesh there; disabling it drops its path and frees
/// the object.
class NavAgent : public Component {
public:
    static void Describe(Type<NavAgent>& type);

    NavAgent();
    ~NavAgent() override;

    /// Finds the path at once, to the nearest point of the mesh. Repeating a destination costs next to nothing. Returns
    /// false, and does nothing, when it is disabled or there is no mesh.
    bool SetDestination(Vec3 destination);
    void ClearPath();

    /// It keeps its path when it has arrived.
    bool HasPath() const { return _hasPath; }
    /// Complete while it has no path.
    PathStatus Status() const;
    /// Along the path to its end; 0 without one.
    float RemainingDistance() const;
    /// Whether it has come as near to the end of its path as it is going to.
    bool HasArrived() const { return _hasArrived; }
    Vec3 Velocity() const { return _velocity; }

    /// Where it is on the mesh; its object is there too, unless `movesObject` is off.
    Vec3 Position() const { return _route ? _position : Owner().Position(); }
    /// Puts it, and its object, at the nearest point of the mesh. It keeps its destination.
    void Warp(Vec3 position);

    bool IsOnLink() const { return _linkEnd.has_value(); }
    bool HasLinkAhead() const;
    /// Puts it at the far end of the link that it is on.
    void CompleteLink();

    float speed = 3.5f;          ///< Metres per second.
    float acceleration = 12;     ///< Metres per second squared.
    float angularSpeed = 360;    ///< Degrees per second.
    float stoppingDistance = 0;  ///< Metres short of the path's end.
    float radius = 0.35f;        ///< Metres that it keeps clear of others; with 0 it takes no part in that.
    bool isStopped = false;      ///< Halts it without dropping its path.
    bool movesObject = true;
    bool turnsObject = true;   ///< To face the way it is going.
    bool crossesLinks = true;  ///< Otherwise it waits on a link for `CompleteLink`.

private:
    friend class Navigation::Crowd;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    /// Catches up with a new mesh or a written position. Returns whether it is on a mesh.
    bool Locate();
    void Replan();
    /// Looks ahead and around. It does so a few times a second, and steers by the result in between.
    void Think();
    Vec3 WantedVelocity();
    void Walk(float seconds);
    void CrossLink(float seconds);
    void MoveTo(Vec3 position);
    void Face(Vec3 direction, float seconds);
    bool IsUnderWay() const { return _hasPath && !_hasArrived && !isStopped; }

    std::unique_ptr<Navigation::Route> _route;
    Vec3 _position{0};
    Vec3 _objectPosition{0};  ///< As it was last written or seen.
    Vec3 _velocity{0};
    Vec3 _destination{0};
    std::optional<Vec3> _linkEnd;
    bool _hasPath = false;
    bool _hasArrived = false;
    float _arrivedAtDistance = 0;  ///< The stopping distance that it arrived under.

    Vec3 _wanted{0};  ///< The velocity that it would have if it were alone.
    Vec3 _swerve{0};  ///< What it adds to that to miss others.
    Vec3 _shove{0};   ///< The velocity with which those that it overlaps push it away.
    float _untilThought = 0;
    float _blockedTime = 0;  ///< For how long others have held it up.
    float _bargeTime = 0;    ///< For how much longer it ignores them.

    std::uint64_t _crowdOrder = 0;  ///< Rises with each agent that joins the crowd.
    std::array<int, 2> _crowdCell{};
};

}  // namespace Engine
