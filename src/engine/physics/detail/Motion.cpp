#include "engine/physics/detail/Motion.h"

#include "engine/physics/Joints.h"
#include "engine/physics/detail/Dynamics.h"
#include "engine/physics/detail/Simulation.h"
#include "engine/physics/detail/Space.h"

namespace Engine::Physics {
namespace {

// A body that stays this near to one pose is calm, however it trembles.
constexpr float CalmDistance = 0.01f, CalmAngle = 0.06f;
constexpr int StepsToSleep = 15;
/// A ragdoll settles into a heap that keeps creeping and twitching long after it has come down. Once it has been awake
/// this long, it may sleep as soon as all its limbs are this slow at once.
constexpr int LimbStepsToSleep = 50;
constexpr float SlowLimb = 0.5f;  ///< Metres per second.
/// For so many steps after it last moved, a body still wakes its neighbours.
constexpr int LivelySteps = 4;

constexpr float FastestSpin = 30;     ///< Radians per second.
constexpr float FastestSpeed = 1000;  ///< Metres per second.
constexpr float Abyss = -500;         ///< What has fallen this far is left asleep.

/// Whether a sweep is so short beside the gap between a snug sphere and a thin one about the same centre that the thin
/// one cannot stop it sooner, as long as the snug one starts in no shape and meets only convex ones. What the thin one
/// touches lies that gap deep in the snug one, which has met it first. And each round of a sweep advances by at least
/// the thin one's distance from the shape, over half the gap, so the thin one cannot run out of rounds short of that.
bool IsShortBeside(float length, float gap) {
    constexpr float StepsAtLeast = 11, Least = 1e-3f;
    return gap > Least && length < StepsAtLeast * gap;
}

btVector3 FreeAxes(const std::array<bool, 3>& frozen) {
    return btVector3(!frozen[0], !frozen[1], !frozen[2]);
}

float VolumeOf(const Solid& solid) {
    const Vec3 size = solid.shape->Extent().Size();
    return size.x * size.y * size.z;
}

}  // namespace

Motion::Motion(RigidBody& body) : body(body) {}

Motion::~Motion() = default;

bool Motion::IsDynamic() const {
    return !body.IsKinematic() && body.IsActiveAndEnabled();
}

void Motion::Wake() {
    Rouse();
    _calmSteps = 0;
    _awakeSteps = 0;
    _leniency = 1;
}

void Motion::Rouse() {
    if (_isAwake || !IsDynamic()) return;

    _isAwake = true;
    _calmSteps = LivelySteps;
    _awakeSteps = 0;
    _depth = 0;
    for (const Object* above = body.Owner().Parent(); above; above = above->Parent()) ++_depth;
    Simulation::Get().NoteWaking(*this);
}

void Motion::WakeJoined() {
    for (const Joint* joint : joints) {
        if (Motion* other = Across(*joint)) other->Wake();
    }
}

void Motion::Sleep() {
    velocity = spin = Vec3(0);
    if (!std::exchange(_isAwake, false)) return;

    _end = ObjectPlacement();
    Simulation::Get().NoteSleeping(*this);
}

float Motion::Mass() const {
    constexpr float Lightest = 1e-3f;
    return std::max(Lightest, body.Mass());
}

Vec3 Motion::CenterOfMass() {
    AsActor();
    return ObjectPlacement().ToWorld(_center);
}

Vec3 Motion::SpinFrom(Vec3 angularImpulse) {
    const Quat rotation = body.Owner().Rotation();
    return rotation * (FromBullet(AsActor().getInvInertiaDiagLocal()) * (Math::Inverse(rotation) * angularImpulse));
}

Vec3 Motion::NearestPoint(Vec3 to) {
    Space::Get().CatchUp();
    Gap nearest{.point = CenterOfMass()};
    for (const Solid* solid : AsActor().solids) {
        const Gap gap = solid->GapTo({to, to});
        if (gap.width < nearest.width) nearest = gap;
    }
    return nearest.width < 0 ? to : nearest.point;
}

void Motion::Add(Solid& solid) {
    solids.insert(std::ranges::upper_bound(solids, solid.serial, {}, &Solid::serial), &solid);
    Reshape();
}

void Motion::Remove(Solid& solid) {
    std::erase(solids, &solid);
    Reshape();
}

void Motion::Reshape() {
    _actor.reset();
    _compound.reset();
    Rouse();
}

Motion* Motion::Across(const Joint& joint) const {
    RigidBody* other = joint.Body() == &body ? joint.ConnectedBody() : joint.Body();
    return other ? &other->AsMotion() : nullptr;
}

bool Motion::IsJoinedTo(const Motion& other) const {
    return std::ranges::any_of(joints, [&](const Joint* joint) { return Across(*joint) == &other; });
}

void Motion::NoteMove() {
    if (_isAwake || (body.IsKinematic() && joints.empty())) return;
    if (!std::exchange(_hasNotedMove, true)) Simulation::Get().NoteMove(*this);
}

void Motion::AnswerMove() {
    constexpr float Rounding = 1e-4f;
    _hasNotedMove = false;
    if (!IsDynamic()) return WakeJoined();
    if (_isAwake || ObjectPlacement().IsNear(_end, Rounding, Rounding)) return;

    Wake();
    for (const Solid* solid : solids) Simulation::Get().WakeWithin(solid->changed, solid->meets);
}

Placement Motion::ObjectPlacement() const {
    return {body.Owner().Position(), body.Owner().Rotation()};
}

Actor& Motion::AsActor() {
    if (!_actor) BuildActor();
    return *_actor;
}

void Motion::BuildActor() {
    std::vector<Solid*> parts;
    for (Solid* solid : solids) {
        solid->Place();
        if (solid->IsPresent() && !solid->IsTrigger() && solid->shape && solid->shape->IsConvex())
            parts.push_back(solid);
    }

    const Placement object = ObjectPlacement();
    _center = Vec3(0);
    float volume = 0;
    for (const Solid* part : parts) {
        volume += VolumeOf(*part);
        _center = Math::Lerp(_center, object.ToLocal(part->placement.position), VolumeOf(*part) / volume);
    }
    _core = parts.empty() ? _center : object.ToLocal(parts[0]->placement.position);
    _coreRadius = parts.empty() ? 0 : -parts[0]->shape->GapTo({}).width;

    if (parts.size() != 1 || &parts[0]->collider.Owner() != &body.Owner()) {
        _compound = std::make_unique<btCompoundShape>(false);
        for (const Solid* part : parts) _compound->addChildShape(ChildPlacement(*part), &part->shape->ForBullet());
    }
    btCollisionShape& shape = _compound ? *_compound : parts[0]->shape->ForBullet();

    btVector3 inertia = ToBullet(Vec3(Mass()));
    if (!parts.empty()) shape.calculateLocalInertia(Mass(), inertia);
    // What spins too easily never settles: a tiny thing on the ground, or a thin limb in its joints.
    const float leastInertiaPerKilogram = joints.empty() ? 0.001f : 0.02f;
    inertia.setMax(ToBullet(Vec3(Mass() * leastInertiaPerKilogram)));

    _actor = std::make_unique<Actor>(shape, Mass(), std::move(parts));
    _actor->setMassProps(Mass(), inertia);
    _actor->setLinearFactor(FreeAxes(body._freezePosition));
    _actor->setAngularFactor(FreeAxes(body._freezeRotation));
}

btTransform Motion::ChildPlacement(const Solid& solid) const {
    const Placement object = ObjectPlacement();
    return ToBullet(Placement{object.ToLocal(solid.placement.position) - _center,
                              Math::Inverse(object.rotation) * solid.placement.rotation});
}

void Motion::BeginStep() {
    constexpr float Step = Time::FixedDelta;
    Actor& actor = AsActor();
    if (body.UsesGravity()) velocity += Gravity * Step;
    velocity *= FromBullet(actor.getLinearFactor()) * Math::Clamp01(1 - body.Drag() * Step);
    spin *= FromBullet(actor.getAngularFactor()) * Math::Clamp01(1 - body.AngularDrag() * Step);
    velocity = Math::ClampLength(velocity, FastestSpeed);
    spin = Math::ClampLength(spin, FastestSpin);

    for (int child = 0; _compound && child < _compound->getNumChildShapes(); ++child) {
        _compound->updateChildTransform(child, ChildPlacement(*actor.solids[child]));
    }
    _start = _end = ObjectPlacement();
    actor.setLinearVelocity(ToBullet(velocity));
    actor.setAngularVelocity(ToBullet(spin));
    actor.setCenterOfMassTransform(ToBullet(Placement{_start.ToWorld(_center), _start.rotation}));
    Dynamics::Get().Bring(actor);
}

void Motion::SettleStep() {
    const Placement mass = FromBullet(AsActor().getWorldTransform());
    velocity = FromBullet(_actor->getLinearVelocity());
    spin = FromBullet(_actor->getAngularVelocity());
    if (!Math::IsFinite(mass.ToWorld(velocity + spin))) {
        Log::Error("{} was thrown out of all bounds, and is stopped", body.LogName());
        velocity = spin = Vec3(0);
        return Reshape();
    }

    _end = {mass.ToWorld(-_center), mass.rotation};
    // In this order, or a limb that scrapes along the floor would be left behind.
    StopAtWalls();
    CloseJoints();
}

void Motion::CloseJoints() {
    constexpr float Slack = 0.01f;
    for (const Joint* joint : joints) {
        const Motion* holder = Across(*joint);
        if (joint->Body() != &body || !joint->IsBallAndSocket() || !holder || !holder->_isAwake) continue;

        const Vec3 socket = holder->_end.ToWorld(joint->ConnectedAnchor() * holder->body.Owner().Scale());
        const Vec3 stretch = socket - _end.ToWorld(joint->Anchor() * body.Owner().Scale());
        _end.position += stretch - Math::ClampLength(stretch, Slack);
    }
}

void Motion::StopAtWalls() {
    const Vec3 from = _start.ToWorld(_core), way = _end.ToWorld(_core) - from;
    const float length = Math::Length(way);
    if (_actor->solids.empty() || length < _coreRadius / 2) return;

    // A sphere a little smaller than the body leaves it just inside the wall, where the next step finds the contact.
    // The thin one is for a body that was that deep in already.
    const Solid& own = *_actor->solids[0];
    const float snug = std::max(_coreRadius * 0.8f, _coreRadius - 0.02f), thin = _coreRadius * 0.2f;
    const Capsule start{from, from, snug};
    bool needsThin = !IsShortBeside(length, snug - thin);
    const auto stops = [&](const Solid& solid) {
        if (!Collide(own, solid)) return false;

        needsThin = needsThin || !solid.shape || !solid.shape->IsConvex() || solid.GapTo(start).width < 0;
        return true;
    };
    float free = length;
    const Ray ray{from, way / length};
    if (const std::optional<Hit> hit = Space::Get().FirstHit({ray, snug, free}, own.meets, stops)) free = hit->distance;
    if (needsThin) {
        const auto alsoStops = [&](const Solid& solid) { return Collide(own, solid); };
        if (const std::optional<Hit> hit = Space::Get().FirstHit({ray, thin, free}, own.meets, alsoStops))
            free = hit->distance;
    }
    _end.position -= way * (1 - free / length);
}

void Motion::FinishStep() {
    body.Owner().SetPose(_end.position, _end.rotation);
    Simulation::Get().NoteGlide(body.Owner(), _end.position - _start.position,
                                _end.rotation * Math::Inverse(_start.rotation));

    _isSlowLimb = IsLimb() && Math::Length(velocity) < SlowLimb;
    _awakeSteps = std::min(_awakeSteps + 1, LimbStepsToSleep);
    const float leniency = UpdateLeniency();
    if (_end.IsNear(_calmAt, CalmDistance * leniency, CalmAngle * leniency) || _end.position.y < Abyss) {
        ++_calmSteps;
    } else {
        _calmAt = _end;
        _calmSteps = 0;
    }
}

/// A ragdoll can creep and twitch for a long time. The longer it has been slow, the more of that counts as calm.
float Motion::UpdateLeniency() {
    constexpr float Slow = 1;  ///< Metres per second.
    constexpr float GrowthPerSecond = 3, Most = 12;
    const bool isCreeping = IsLimb() && Math::Distance(_start.position, _end.position) < Slow * Time::FixedDelta;
    _leniency = isCreeping ? std::min(_leniency + GrowthPerSecond * Time::FixedDelta, Most) : 1;
    return _leniency;
}

bool Motion::IsLimb() const {
    return std::ranges::any_of(joints, &Joint::IsBallAndSocket);
}

void Motion::SleepIfCalm(std::vector<Motion*>& joined) {
    joined.clear();
    if (!_isAwake || !CollectCalm(joined)) return;
    for (Motion* motion : joined) motion->Sleep();
}

bool Motion::CollectCalm(std::vector<Motion*>& joined) {
    if (!_isAwake || std::ranges::count(joined, this) > 0) return true;
    const bool isSettledLimb = _isSlowLimb && _awakeSteps >= LimbStepsToSleep;
    if (_calmSteps < StepsToSleep && !isSettledLimb) return false;

    joined.push_back(this);
    return std::ranges::all_of(joints, [&](const Joint* joint) {
        Motion* other = Across(*joint);
        return !other || other->CollectCalm(joined);
    });
}

bool Motion::IsLively() const {
    return _calmSteps < LivelySteps;
}

bool Motion::HasComeDown() const {
    constexpr float Creep = 1;  ///< Metres per second, reached after a fall of 5 cm.
    return _awakeSteps >= LimbStepsToSleep && Math::Length(velocity) < Creep;
}

}  // namespace Engine::Physics
