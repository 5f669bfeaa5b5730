/*
 * Holds the net of waypoints and chooses the way through it. Enabled waypoints register with the
 * manager, which finds the nearest one to start from; from there each waypoint picks the next by
 * weighted chance, and a link's weight shrinks as more bots head for its target.
 */
#include "match/bots/squads/WayPoint.h"

#include "engine/core/Random.h"

using namespace Engine;

namespace {

/// The first link is favoured by one, at the cost of the last.
WayPoint* PickByWeight(const std::vector<LinkedWayPoint>& links) {
    // Summed in 64 bits, so that large weights cannot overflow.
    std::int64_t total = 0;
    for (const LinkedWayPoint& link : links) total += link.Weight();

    std::int64_t draw = Random::Range(0, Math::Saturate(total));
    for (const LinkedWayPoint& link : links) {
        // With weights 10 and 5 the draw is 0 to 14: 0 to 10 takes the first link, 11 to 14 the
        // second.
        if ((draw -= link.Weight()) <= 0) return link.wayPoint;
    }
    return nullptr;
}

}  // namespace

void Codec<LinkedWayPoint>::Read(const Reader& in, LinkedWayPoint& link) {
    const bool hasWeight = in.Value().IsArray();
    link.wayPoint = (hasWeight ? in[0] : in).As<Ref<WayPoint>>();
    // A bare name leaves the weight as it was, 10 for a new link.
    if (hasWeight) link.weight = in[1].As<int>();
}

Json Codec<LinkedWayPoint>::Write(const LinkedWayPoint& link) {
    return Json::Array{Codec<Ref<WayPoint>>::Write(link.wayPoint), link.weight};
}

void Codec<LinkedWayPoint>::Redirect(LinkedWayPoint& link, const CopyMap& copies) {
    copies.Redirect(link.wayPoint);
}

int LinkedWayPoint::Weight() const {
    // With two bots on their way Placed is 3, and a weight of 10 becomes 3. The floor of 1 keeps a
    // crowded waypoint possible. Placed never falls below 1, so the division holds.
    return wayPoint ? std::max(1, weight / wayPoint->Placed()) : 0;
}

REGISTER_TYPE(WayPointManager);
REGISTER_TYPE(WayPoint);

void WayPoint::Describe(Type<WayPoint>& type) {
    type.Field("radiu", &WayPoint::_radiu)
        .Field("linkedWayPoints", &WayPoint::_linkedWayPoints)
        .Readout("place", &WayPoint::_place)
        .Shorthands({"linkedWayPoints"});
}

Vec3 WayPoint::GetPosition() const {
    return position() + Math::Flat(Random::InsideUnitSphere()) * _radiu;
}

WayPoint* WayPoint::GetNextPoint() const {
    return PickByWeight(_linkedWayPoints);
}

WayPoint* WayPoint::GetNextPoint(Vec3 direction) const {
    std::vector<LinkedWayPoint> ahead = _linkedWayPoints;
    std::erase_if(ahead, [&](const LinkedWayPoint& link) {
        // A link exactly sideways has a product of 0 and does not count as ahead.
        return !link.wayPoint || Math::Dot(link.wayPoint->position() - position(), direction) <= 0;
    });
    WayPoint* next = PickByWeight(ahead);
    // With nothing ahead all links are open again, so the bot can turn back.
    return next ? next : GetNextPoint();
}

void WayPoint::OnEnable() {
    if (WayPointManager* manager = WayPointManager::Instance()) manager->RegiesterWayPoint(*this);
}

void WayPoint::OnDisable() {
    if (WayPointManager* manager = WayPointManager::Instance()) manager->UnregesterWayPoint(*this);
}

WayPoint* WayPointManager::GetNearestWayPoint(const Object& transform) const {
    WayPoint* nearest = nullptr;
    float best = 99999;
    for (WayPoint* point : _wayPoints) {
        // A null entry gets the best distance so far, which the next check rejects.
        const float distance = point ? Math::Distance(point->position(), transform.Position()) : best;
        if (distance >= best) continue;

        nearest = point;
        best = distance;
    }
    return nearest;
}
