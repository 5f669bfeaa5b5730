#pragma once

#include "engine/physics/CapsuleController.h"
#include "engine/physics/detail/Solid.h"

namespace Engine::Physics {

/// Works out one move of a capsule controller among the solids around it. It changes nothing in the scene.
class Walker {
public:
    struct Bump {
        const Solid* solid;
        Vec3 point, normal;
    };

    /// How far a move has got. It is small enough to copy, so that two ways can be tried.
    struct Progress {
        Vec3 offset{0};
        CollisionFlags flags;
        bool isGrounded = false;
        float footing = 0;            ///< How far above the capsule's lowest point the ground touches it.
        std::array<Bump, 6> bumps{};  ///< One for each solid.
        std::size_t bumpCount = 0;
    };

    /// `capsule` is where it starts, skin included.
    Walker(const CapsuleController& controller, const Capsule& capsule, std::span<const Solid* const> solids)
        : _controller(controller), _capsule(capsule), _solids(solids) {}

    /// Leaves whatever it overlaps, without going through anything else.
    void GetClear(Progress& at) const;
    /// For a motion no longer than about the radius.
    void Go(Progress& at, Vec3 motion) const;

private:
    /// Goes straight, up to the first thing in the way.
    std::optional<Bump> Sweep(Progress& at, Vec3 motion) const;
    /// Goes on along whatever is in the way.
    void Slide(Progress& at, Vec3 motion) const;
    /// Goes across: up walkable slopes and along everything steeper. Returns whether it met a wall.
    bool Walk(Progress& at, Vec3 motion) const;
    std::optional<Progress> StepUp(Progress at, Vec3 motion) const;
    /// Goes down onto ground within this depth, or else stays where it is.
    bool Land(Progress& at, float depth) const;
    void Fall(Progress& at, float depth) const;

    void Note(Progress& at, const Bump& bump) const;
    void StandOn(Progress& at, const Bump& ground) const;
    bool IsWalkable(Vec3 normal) const { return normal.y >= _flattestWall; }
    bool IsGround(const Progress& at, const Bump& bump) const;
    float Feet(const Progress& at) const { return _capsule.a.y - _capsule.radius + at.offset.y; }

    const CapsuleController& _controller;
    Capsule _capsule;
    std::span<const Solid* const> _solids;
    float _flattestWall = std::cos(Math::Clamp(_controller.slopeLimit + 0.1f, 0, 85) * Math::DegToRad);
};

}  // namespace Engine::Physics
