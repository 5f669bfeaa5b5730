/*
 * Moves a character's capsule through the solids around it. `Move` gathers those within reach,
 * lets a `Walker` first work the capsule out of any overlap and then take the motion in short
 * strides, and writes the resulting offset, footing and velocity back. `_around` is refilled in
 * place, so a `Walker` must not outlive the list it was given.
 */
#include "engine/physics/CapsuleController.h"

#include "engine/physics/detail/Simulation.h"
#include "engine/physics/detail/Space.h"
#include "engine/physics/detail/Walker.h"

namespace Engine {
namespace {

using Physics::Capsule;
using Physics::Solid;
using Physics::Walker;

constexpr int MaxStrides = 32;

/// Finds what could stand in the way of a character's capsule within this reach, in a fixed order.
void FindSolidsAround(const Solid& own, const Capsule& capsule, float reach, std::vector<const Solid*>& solids) {
    solids.clear();
    const Physics::Area area{Physics::Grown(capsule.Extent(), Vec3(reach))};
    Physics::Space::Get().Visit(area, own.meets, [&](const Solid& solid) {
        // Colliders on the character's own object or below it must not block it.
        if (!solid.collider.Owner().IsWithin(own.collider.Owner())) solids.push_back(&solid);
    });
    std::ranges::sort(solids, {}, &Solid::serial);
}

}  // namespace

REGISTER_TYPE(CapsuleController);

void CapsuleController::Describe(Type<CapsuleController>& type) {
    type.Base<CapsuleCollider>()
        .Field("slopeLimit", &CapsuleController::slopeLimit)
        .Field("stepOffset", &CapsuleController::stepOffset)
        .Field("skinWidth", &CapsuleController::skinWidth)
        .Readout("isGrounded", &CapsuleController::IsGrounded)
        .Readout("velocity", &CapsuleController::Velocity);
}

CollisionFlags CapsuleController::Move(Vec3 motion) {
    // The length is not finite if any component is not, so one test covers all three, before
    // anything has changed.
    if (!std::isfinite(Math::Length(motion))) {
        throw std::domain_error(Owner().Path() + " was given a move that is not finite");
    }
    Solid& own = AsSolid();
    own.Place();
    if (!own.IsPresent() || !own.shape) return {};

    const Capsule shape = *own.shape->AsCapsule();
    const Vec3 center = own.placement.position, halfLength = Axis::Up * Math::Length(shape.b);
    const Capsule capsule{center - halfLength, center + halfLength, shape.radius + skinWidth};
    Walker::Progress at{.isGrounded = _isGrounded, .footing = _footing};

    // A slope can turn the whole motion upwards, and a step adds to that.
    const float reach = 2 * Math::Length(motion) + 2 * stepOffset;
    FindSolidsAround(own, capsule, reach, _around);
    Walker(*this, capsule, _around).GetClear(at);
    const Vec3 clear = at.offset;
    // Getting clear may bring other solids within reach, so they are gathered again around the new
    // place.
    if (clear != Vec3(0)) FindSolidsAround(own, capsule.Moved(clear), reach, _around);

    const Walker walker(*this, capsule, _around);
    // A stride covers at most half a radius until the limit is hit: 1 m at a radius of 0.4 m takes
    // 5. A purely vertical motion still gets one.
    const int strides =
        Math::Clamp(Math::CeilToInt(Math::Length(Math::Flat(motion)) / (shape.radius / 2)), 1, MaxStrides);
    for (int stride = 0; stride < strides; ++stride) walker.Go(at, motion / static_cast<float>(strides));

    _isGrounded = at.flags.below = at.isGrounded;
    _footing = at.footing;
    Owner().SetPosition(Owner().Position() + at.offset);
    if (Time::InFixedStep() && at.offset != Vec3(0)) Physics::Simulation::Get().NoteGlide(Owner(), at.offset);

    // The hooks still read the velocity that it came with.
    for (const Walker::Bump& bump : std::span(at.bumps).first(at.bumpCount)) {
        // An earlier hook may have taken this solid out of the world.
        if (!bump.solid->IsPresent()) continue;

        Owner().Notify(&Component::OnControllerHit, ControllerHit{bump.solid->collider, bump.point, bump.normal});
    }
    // Being freed from an overlap is no speed: 0.12 m, of which 0.02 m was to get clear, makes 5
    // m/s over 0.02 s. Without elapsed time the old value stays.
    if (Time::Delta() > 0) _velocity = (at.offset - clear) / Time::Delta();
    return at.flags;
}

void CapsuleController::OnDisable() {
    CapsuleCollider::OnDisable();
    _isGrounded = false;
    _velocity = Vec3(0);
}

}  // namespace Engine
