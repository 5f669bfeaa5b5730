#pragma once

#include "framework/core/Singleton.h"

class WayPoint;

/// A one-way link to another waypoint.
struct LinkedWayPoint {
    /// Its weight shared among those already heading there; 0 when it leads nowhere.
    int Weight() const;

    Engine::Ref<WayPoint> wayPoint;
    int weight = 10;
};

/// In content a link is the other waypoint's name, or `[name, weight]`.
template <>
struct Engine::Codec<LinkedWayPoint> {
    static void Read(const Reader& in, LinkedWayPoint& link);
    static Json Write(const LinkedWayPoint& link);
    static void Redirect(LinkedWayPoint& link, const CopyMap& copies);
};

/// A point of the net that idle bots roam.
class WayPoint : public Engine::Component {
public:
    static void Describe(Engine::Type<WayPoint>& type);

    const std::vector<LinkedWayPoint>& LinkedPoints() const { return _linkedWayPoints; }
    Engine::Vec3 position() const { return Owner().Position(); }
    /// A random spot near it.
    Engine::Vec3 GetPosition() const;

    /// A weighted pick among its links; null without any.
    WayPoint* GetNextPoint() const;
    /// The same among those that lie ahead, if any do.
    WayPoint* GetNextPoint(Engine::Vec3 direction) const;

    /// One more than the bots that are heading for it or stand at it.
    int Placed() const { return _place; }
    void InPlace() { ++_place; }
    void LeavePlace() { _place = std::max(1, _place - 1); }

private:
    void OnEnable() override;
    void OnDisable() override;

    float _radiu = 2;  ///< Metres.
    std::vector<LinkedWayPoint> _linkedWayPoints;
    int _place = 1;
};

/// The scene's enabled waypoints.
class WayPointManager : public QMFramework::Singleton<WayPointManager> {
public:
    void RegiesterWayPoint(WayPoint& wayPoint) { _wayPoints.push_back(&wayPoint); }
    void UnregesterWayPoint(WayPoint& wayPoint) { std::erase(_wayPoints, &wayPoint); }
    WayPoint* GetNearestWayPoint(const Engine::Object& transform) const;

private:
    std::vector<Engine::Ref<WayPoint>> _wayPoints;
};
