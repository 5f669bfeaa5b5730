/*
 * Keeps a walker's place on the mesh and the polygons ahead of it in a `dtPathCorridor`. `LeadTo`
 * sets the goal, by moving the corridor's end if it can and by a full search otherwise, and
 * `Advance`, `ShiftTo` and `EnterLinkWithin` move the start. Steering reads `_corner`,
 * `_approach`, `_beyondCorner` and `_linkAtCorner`, which `FindCorners` derives from the corridor,
 * so a change to the corridor must be followed by that call once these would be stale. `Clear`,
 * `Corners` and `HasLink` allow for a null `_surface`; the searches and moves do not.
 */
#include "engine/navigation/detail/Route.h"

namespace Engine::Navigation {
namespace {

constexpr int MaxPolygons = 512;

Vec3 ToVector(const float* coordinates) {
    return {coordinates[0], coordinates[1], coordinates[2]};
}

float LevelDistance(Vec3 a, Vec3 b) {
    return Math::Length(Math::Flat(a - b));
}

bool IsAt(Vec3 reached, Vec3 point) {
    // Height is compared loosely, since the corridor's own height comes from its polygons and need
    // not match the point's.
    return LevelDistance(reached, point) < 0.01f && std::abs(reached.y - point.y) < 1;
}

}  // namespace

Route::Route(Surface& surface, const Spot& start) : _surface(&surface), _corner(start.position) {
    if (!_corridor.init(MaxPolygons)) throw std::bad_alloc();
    _corridor.reset(start.polygon, &start.position.x);
}

Vec3 Route::Position() const {
    return ToVector(_corridor.getPos());
}

Vec3 Route::End() const {
    return ToVector(_corridor.getTarget());
}

void Route::LeadTo(Vec3 destination) {
    const std::optional<Spot> goal = _surface->Below(destination);
    if (goal && StretchTo(*goal)) return FindCorners();

    dtNavMeshQuery& query = _surface->Query();
    std::array<dtPolyRef, MaxPolygons> polygons;
    int count = 0;
    if (goal) {
        // `setCorridor` needs fewer polygons than the corridor was made for, hence one less than
        // `MaxPolygons`.
        query.findPath(_corridor.getFirstPoly(), goal->polygon, _corridor.getPos(), &goal->position.x,
                       &_surface->Filter(), polygons.data(), &count, MaxPolygons - 1);
    }
    while (count > 0 && _surface->IsLink(polygons[count - 1])) --count;
    // Links at the tail were dropped, so that a route never ends on one. Nothing is left if there
    // was no goal or no path. `Clear` sets the status to complete, so `Invalid` must be written
    // after it.
    if (count == 0) {
        Clear();
        _status = PathStatus::Invalid;
        return;
    }

    Vec3 end;
    // A partial path stops short of the goal's polygon, so its end is the point of its last
    // polygon closest to the goal.
    query.closestPointOnPoly(polygons[count - 1], &goal->position.x, &end.x, nullptr);
    _corridor.setCorridor(&end.x, polygons.data(), count);
    _status = polygons[count - 1] == goal->polygon ? PathStatus::Complete : PathStatus::Partial;
    _searchedGoal = goal->position;
    FindCorners();
}

bool Route::StretchTo(const Spot& goal) {
    // A goal that drifts, as a chased enemy does, needs a new search only every so many metres.
    constexpr float Drift = 2;
    // The drift is measured from the last full search, not the last call, so small moves add up: a
    // goal that goes 0.5 m at a time in one direction is searched again on the fifth move, at 2.5
    // m.
    if (_status != PathStatus::Complete || !_searchedGoal || Math::Distance(*_searchedGoal, goal.position) > Drift) {
        return false;
    }
    // The end slides along the mesh and can catch on an edge, which the check below detects. It
    // has moved by then, so after false the caller has to search or clear.
    _corridor.moveTargetPosition(&goal.position.x, &_surface->Query(), &_surface->Filter());
    return _corridor.getLastPoly() == goal.polygon && LevelDistance(End(), goal.position) < 0.01f;
}

void Route::Clear() {
    const Vec3 position = Position();
    _corridor.reset(_corridor.getFirstPoly(), &position.x);
    _status = PathStatus::Complete;
    _searchedGoal.reset();
    if (_surface) FindCorners();
}

std::span<const Vec3> Route::Corners(std::array<Vec3, MaxCorners>& corners) const {
    if (!_surface || _status == PathStatus::Invalid) return {};

    int count = 0;
    _surface->Query().findStraightPath(_corridor.getPos(), _corridor.getTarget(), _corridor.getPath(),
                                       _corridor.getPathCount(), &corners[0].x, nullptr, nullptr, &count, MaxCorners);
    return std::span(corners).first(static_cast<std::size_t>(count));
}

NavPath Route::AsPath() const {
    if (!_surface || _status == PathStatus::Invalid) return {};

    std::array<Vec3, MaxCorners> room;
    const std::span<const Vec3> corners = Corners(room);
    return {_status, {corners.begin(), corners.end()}};
}

float Route::Length() const {
    std::array<Vec3, MaxCorners> room;
    const std::span<const Vec3> corners = Corners(room);
    float length = 0;
    // The first corner is the position itself, so corners at (0, 0, 0), (3, 0, 0) and (3, 0, 4)
    // give 3 + 4 = 7.
    for (std::size_t to = 1; to < corners.size(); ++to) length += Math::Distance(corners[to - 1], corners[to]);
    return length;
}

bool Route::HasLink() const {
    const std::span polygons(_corridor.getPath(), _corridor.getPathCount());
    return _surface && std::ranges::any_of(polygons, [&](dtPolyRef polygon) { return _surface->IsLink(polygon); });
}

void Route::LookAhead() {
    constexpr int LooksPerShortCut = 4;
    constexpr float Sight = 15;
    if (++_looks % LooksPerShortCut == 0 && _nextCorner) {
        _corridor.optimizePathVisibility(&_nextCorner->x, Sight, &_surface->Query(), &_surface->Filter());
    }
    FindCorners();
}

void Route::FindCorners() {
    constexpr int Wanted = 4;
    std::array<Vec3, Wanted> corners;
    std::array<unsigned char, Wanted> flags;
    std::array<dtPolyRef, Wanted> polygons;
    const int count = _corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), Wanted, &_surface->Query(),
                                            &_surface->Filter());

    _corner = count > 0 ? corners[0] : End();
    _nextCorner = count > 1 ? std::optional(corners[1]) : std::nullopt;
    _linkAtCorner = count > 0 && (flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) ? polygons[0] : 0;
    _approach = Heading();
    // Infinity stands when the last corner found is not the end, because more follow or a link
    // comes first. With the end among them and gaps of 2 m and 3 m, this comes to 5.
    _beyondCorner = count == 0 || (flags[count - 1] & DT_STRAIGHTPATH_END) ? 0 : Math::Infinity;
    for (int index = 1; index < count; ++index) _beyondCorner += LevelDistance(corners[index - 1], corners[index]);
}

Vec3 Route::Heading() const {
    return Math::Normalized(Math::Flat(_corner - Position()));
}

float Route::DistanceToStop() const {
    return LevelDistance(Position(), _corner) + _beyondCorner;
}

void Route::Advance(Vec3 step) {
    const Vec3 to = Position() + step;
    _corridor.movePosition(&to.x, &_surface->Query(), &_surface->Filter());

    constexpr float AtCorner = 0.05f;
    // This is what remains along the heading on which the corner was found. It turns negative once
    // the walker has passed, even well to one side, where a plain distance could miss the corner.
    if (Math::Dot(_corner - Position(), _approach) < AtCorner) FindCorners();
}

bool Route::ShiftTo(Vec3 point) {
    constexpr float Nearby = 1.5f;
    if (Math::Distance(point, Position()) > Nearby) return false;

    Advance(point - Position());
    // `Advance` renews the corners only near the current one, but a sideways shift changes the
    // heading anywhere.
    FindCorners();
    return IsAt(Position(), point);
}

std::optional<Vec3> Route::EnterLinkWithin(float distance) {
    if (!_linkAtCorner || LevelDistance(Position(), _corner) > distance) return std::nullopt;

    std::array<dtPolyRef, 2> passed;
    Vec3 start, end;
    const bool entered =
        _corridor.moveOverOffmeshConnection(_linkAtCorner, passed.data(), &start.x, &end.x, &_surface->Query());
    // The corridor now starts at the link's far end, so the old corner and link no longer apply.
    FindCorners();
    return entered ? std::optional(end) : std::nullopt;
}

}  // namespace Engine::Navigation
