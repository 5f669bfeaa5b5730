/*
 * Steers an agent over the active surface, frame by frame. OnFrame starts with Locate, which
 * matches the route to the current mesh and to a position that others may have written. It then
 * either crosses a link or walks, thinking first when that is due. Think leaves the crowd's advice
 * in `_swerve` and `_shove`, and Walk steers by these until the next thought. MoveTo updates the
 * agent's position, the crowd and the object together. Replan, Think and Walk dereference
 * `_route`, so they need a Locate that has returned true.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/detail/Crowd.h"
#include "engine/navigation/detail/Route.h"
#include "engine/physics/detail/HookOrder.h"

namespace Engine {
namespace {

using Navigation::Crowd;

// Seconds. Think also counts `_blockedTime` and `_bargeTime` in steps of this size.
constexpr float ThinkInterval = 0.1f;
/// Metres within which it counts as being at a place.
constexpr float Precision = 0.02f;
/// It plans to brake with this share of its acceleration, which leaves some for steering.
constexpr float BrakingShare = 0.7f;
/// Held up by others for this long, it pushes through them for a while. That is why no doorway can jam.
constexpr float Patience = 0.8f, BargeTime = 1.2f;

}  // namespace

REGISTER_TYPE(NavAgent);

void NavAgent::Describe(Type<NavAgent>& type) {
    type.Order(Physics::HookOrder::Navigation)
        .Field("speed", &NavAgent::speed)
        .Field("acceleration", &NavAgent::acceleration)
        .Field("angularSpeed", &NavAgent::angularSpeed)
        .Field("stoppingDistance", &NavAgent::stoppingDistance)
        .Field("radius", &NavAgent::radius)
        .Field("movesObject", &NavAgent::movesObject)
        .Field("turnsObject", &NavAgent::turnsObject)
        .Field("crossesLinks", &NavAgent::crossesLinks)
        .Readout("velocity", &NavAgent::Velocity)
        .Readout("remainingDistance", &NavAgent::RemainingDistance)
        .Readout("status", &NavAgent::Status);
}

NavAgent::NavAgent() = default;

NavAgent::~NavAgent() = default;

bool NavAgent::SetDestination(Vec3 destination) {
    if (!Math::IsFinite(destination)) {
        throw std::domain_error(Owner().Path() + " was given a destination that is not finite");
    }
    // Locate comes last because it may build a route, and its true result is what lets Replan use
    // `_route`.
    if (!IsEnabled() || !Owner().IsActiveInScene() || !Locate()) return false;
    // The stored destination stays as it was, so small shifts of a moving target add up until they
    // pass 2 cm and cause a new plan.
    if (_hasPath && Math::Distance(destination, _destination) < Precision) return true;

    _destination = destination;
    _hasPath = true;
    Replan();
    return true;
}

void NavAgent::ClearPath() {
    _hasPath = _hasArrived = false;
    if (_route) _route->Clear();
}

PathStatus NavAgent::Status() const {
    return _hasPath && _route ? _route->Status() : PathStatus::Complete;
}

float NavAgent::RemainingDistance() const {
    if (!_hasPath || !_route) return 0;
    return _route->Length() + (_linkEnd ? Math::Distance(_position, *_linkEnd) : 0);
}

void NavAgent::Warp(Vec3 position) {
    Owner().SetPosition(position);
    // Without a route Locate cannot shift the old one, so it looks up the mesh afresh and replans
    // if there is a path.
    _route.reset();
    // MoveTo leaves the object alone when `movesObject` is off, so the snapped position is written
    // here.
    if (IsActiveAndEnabled() && Locate()) Owner().SetPosition(_position);
}

bool NavAgent::HasLinkAhead() const {
    return _route && _route->HasLink();
}

void NavAgent::CompleteLink() {
    if (_linkEnd) MoveTo(*std::exchange(_linkEnd, std::nullopt));
}

void NavAgent::OnEnable() {
    // Each thinks at its own moment, so that no frame pays for all.
    constexpr int Moments = 6;
    // If Add returns 8, then 8 % 6 = 2 and the first thought is due after 0.1 * 2 / 6 = 0.033 s.
    _untilThought = ThinkInterval * static_cast<float>(Crowd::Get().Add(*this) % Moments) / Moments;
}

void NavAgent::OnDisable() {
    Crowd::Get().Remove(*this);
    ClearPath();
    _route.reset();
    _linkEnd.reset();
    _velocity = _wanted = _swerve = _shove = Vec3(0);
}

void NavAgent::OnFrame() {
    const float seconds = Time::Delta();
    // Leaving at zero seconds also protects WantedVelocity, which divides by the frame's time.
    if (seconds <= 0 || !Locate()) return;
    if (_linkEnd) return CrossLink(seconds);

    // An arrival holds for the stopping distance it was made under. Having arrived at 2 m, it sets
    // off again when that is lowered to 1 m.
    if (stoppingDistance < _arrivedAtDistance) _hasArrived = false;
    _untilThought -= seconds;
    if (_untilThought <= 0) Think();
    Walk(seconds);
}

bool NavAgent::Locate() {
    Navigation::Surface* surface = NavMesh::ActiveSurface();
    const Vec3 written = Owner().Position();
    if (_route && _route->IsOn(surface)) {
        // Whoever takes it over a link by hand puts the object where they like.
        if (!movesObject || written == _objectPosition || (_linkEnd && !crossesLinks)) return true;
        // A position written while it crosses a link itself skips this; the crossing is dropped
        // and the route rebuilt below.
        if (!_linkEnd && _route->ShiftTo(written)) {
            MoveTo(_route->Position());
            _hasArrived = false;
            return true;
        }
    }

    _linkEnd.reset();
    const std::optional<Navigation::Spot> spot = surface ? surface->Below(written) : std::nullopt;
    _route = spot ? std::make_unique<Navigation::Route>(*surface, *spot) : nullptr;
    if (!_route) return false;

    MoveTo(spot->position);
    if (_hasPath) Replan();
    return true;
}

void NavAgent::Replan() {
    _route->LeadTo(_destination);
    _hasArrived = false;
}

void NavAgent::Think() {
    // Overshoot is carried over to keep the rate: at -0.02 the next thought is due in 0.08 s.
    // After a long frame, -0.25 gives 0 rather than a growing debt.
    _untilThought = std::max(_untilThought + ThinkInterval, 0.0f);
    if (IsUnderWay()) _route->LookAhead();

    _bargeTime -= ThinkInterval;
    const Crowd::Advice advice = _bargeTime > 0 ? Crowd::Advice() : Crowd::Get().Advise(*this, _route->End());
    _swerve = advice.swerve;
    _shove = advice.shove;
    if (advice.isGoalTaken && IsUnderWay()) {
        _hasArrived = true;
        _arrivedAtDistance = stoppingDistance;
    }

    // Held up means getting less than 30% of the wanted speed in the wanted direction, so below
    // 0.9 when it wants 3 m/s. With nothing wanted this is 0 < 0, so a resting agent does not
    // count.
    const bool isHeldUp =
        _swerve + _shove != Vec3(0) && Math::Dot(_velocity + _shove, _wanted) < 0.3f * Math::SqrLength(_wanted);
    // Free moments take off half of what blocked ones add, so a short gap does not wipe out the
    // wait.
    _blockedTime = isHeldUp ? _blockedTime + ThinkInterval : std::max(_blockedTime - ThinkInterval / 2, 0.0f);
    if (_blockedTime < Patience) return;

    _blockedTime = 0;
    _bargeTime = BargeTime;
}

Vec3 NavAgent::WantedVelocity() {
    if (!IsUnderWay()) return Vec3(0);

    const float left = _route->DistanceToStop() - stoppingDistance;
    if (left <= Precision) {
        _hasArrived = true;
        _arrivedAtDistance = stoppingDistance;
        return Vec3(0);
    }
    const float brakingSpeed = std::sqrt(2 * BrakingShare * std::max(acceleration, 0.0f) * left);
    // The lowest limit wins. With acceleration 12 and 0.5 m left, braking allows sqrt(2 * 0.7 * 12
    // * 0.5) = 2.9 m/s. The last limit keeps one frame from overshooting the stop.
    return _route->Heading() * std::max(std::min({speed, brakingSpeed, left / Time::Delta()}), 0.0f);
}

void NavAgent::Walk(float seconds) {
    _wanted = WantedVelocity();
    // Swerving may turn the wanted velocity but not exceed its length, so an agent that wants to
    // stand gets no swerve.
    const Vec3 swerving = Math::ClampLength(_wanted + _swerve, Math::Length(_wanted));
    _velocity = Math::MoveTowards(_velocity, swerving, std::max(acceleration, 0.0f) * seconds);
    // The shove moves the agent without entering `_velocity`, so it leaves no momentum behind.
    const Vec3 going = (_velocity + _shove) * seconds;
    const Vec3 clearance = radius > 0 ? Crowd::Get().Clearance(*this, _position + going) : Vec3(0);
    if (going == Vec3(0) && clearance == Vec3(0)) return;

    const Vec3 from = _position, step = going + clearance;
    _route->Advance(step);
    MoveTo(_route->Position());
    Face(_velocity, seconds);

    // A wall takes the speed that it stops.
    const Vec3 lost = step - Math::Flat(_position - from);
    // Only the part of the velocity that points into the wall goes; the part along it stays.
    // Losses under 0.1 mm are ignored.
    if (Math::SqrLength(lost) > 1e-8f && Math::Dot(_velocity, lost) > 0) {
        _velocity = Math::ProjectOnPlane(_velocity, Math::Normalized(lost));
    }
    // Looking at least one step ahead keeps a fast agent from passing the start of a link between
    // two frames.
    if (IsUnderWay()) _linkEnd = _route->EnterLinkWithin(std::max(radius, Math::Length(step)) + Precision);
}

void NavAgent::CrossLink(float seconds) {
    if (!crossesLinks || isStopped) {
        _velocity = Vec3(0);
        return;
    }

    _velocity = Math::Flat(Math::Normalized(*_linkEnd - _position)) * speed;
    MoveTo(Math::MoveTowards(_position, *_linkEnd, speed * seconds));
    Face(_velocity, seconds);
    // The exact comparison relies on the last MoveTowards landing on the end itself.
    if (_position == *_linkEnd) _linkEnd.reset();
}

void NavAgent::MoveTo(Vec3 position) {
    _position = position;
    if (_crowdOrder > 0) Crowd::Get().Moved(*this);
    if (!movesObject) return;

    Owner().SetPosition(position);
    // Read back so that Locate's exact comparison does not mistake the agent's own move for
    // someone else's.
    _objectPosition = Owner().Position();
}

void NavAgent::Face(Vec3 direction, float seconds) {
    constexpr float Creeping = 0.2f;
    if (!turnsObject || Math::SqrLength(direction) < Creeping * Creeping) return;

    // With x first and z second, +Z gives angle 0 and +X gives 90 degrees, so +Z is the object's
    // front.
    const Quat ahead = glm::angleAxis(std::atan2(direction.x, direction.z), Axis::Up);
    Owner().SetRotation(Math::RotateTowards(Owner().Rotation(), ahead, angularSpeed * seconds));
}

}  // namespace Engine
