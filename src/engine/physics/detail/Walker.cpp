#include "engine/physics/detail/Walker.h"

namespace Engine::Physics {
namespace {

constexpr int MaxBumps = 6;
constexpr float Negligible = 1e-5f;
/// Errors of this size, in metres, are left alone; chasing them is what makes a character tremble.
constexpr float Tolerance = 2e-3f;

/// The surfaces that one move has met, and what they leave of it.
class Surfaces {
public:
    /// What is left of the wished motion along a newly met surface, without going into an earlier one. It starts from
    /// the wish each time, so that a corner stops it rather than turning it round.
    Vec3 Deflect(Vec3 wish, Vec3 normal) {
        _normals.at(_count++) = normal;
        const Vec3 along = wish - normal * std::min(Math::Dot(wish, normal), 0.0f);
        const Vec3* earlier = Opposing(along);
        if (!earlier) return along;

        const Vec3 inCrease = Math::Project(wish, Math::Normalized(Math::Cross(normal, *earlier)));
        return Opposing(inCrease) ? Vec3(0) : inCrease;
    }

private:
    const Vec3* Opposing(Vec3 motion) const {
        const float slight = 1e-3f * Math::Length(motion);
        for (const Vec3& normal : std::span(_normals).first(_count)) {
            if (Math::Dot(motion, normal) < -slight) return &normal;
        }
        return nullptr;
    }

    std::array<Vec3, MaxBumps> _normals;
    std::size_t _count = 0;
};

/// The share of a motion that is still to go after getting from one place to another.
float ShareLeft(Vec3 motion, Vec3 from, Vec3 to) {
    return 1 - Math::Distance(from, to) / Math::Length(motion);
}

void Record(Walker::Progress& at, const Walker::Bump& bump) {
    const auto isSame = [&](const Walker::Bump& earlier) { return earlier.solid == bump.solid; };
    if (at.bumpCount == at.bumps.size() || std::ranges::any_of(std::span(at.bumps).first(at.bumpCount), isSame)) return;

    at.bumps[at.bumpCount++] = bump;
}

}  // namespace

void Walker::GetClear(Progress& at) const {
    for (int round = 0; round < MaxBumps; ++round) {
        const Vec3 before = at.offset;
        for (const Solid* solid : _solids) {
            const Capsule capsule = _capsule.Moved(at.offset);
            if (!Overlap(capsule.Extent(), solid->bounds)) continue;

            const Gap gap = solid->GapTo(capsule);
            if (gap.width > -Tolerance) continue;

            // Straight up out of a slope, so that growing does not send it downhill.
            const Vec3 out = IsWalkable(gap.normal) ? Axis::Up / gap.normal.y : gap.normal;
            Progress pushed = at;
            Slide(pushed, out * -gap.width);
            at.offset = pushed.offset;
        }
        if (at.offset == before) return;
    }
}

void Walker::Go(Progress& at, Vec3 motion) const {
    const bool keepsToGround = at.isGrounded && motion.y <= 0;
    if (motion.y > 0) Slide(at, Axis::Up * motion.y);

    const Vec3 across = Math::Flat(motion);
    const Progress start = at;
    if (Walk(at, across) && keepsToGround) {
        const std::optional<Progress> stepped = StepUp(start, across);
        if (stepped && Math::Dot(stepped->offset - at.offset, Math::Normalized(across)) > Negligible * 10) {
            at = *stepped;
            return;
        }
    }

    at.isGrounded = false;
    if (motion.y > 0 || (keepsToGround && Land(at, std::max(_controller.stepOffset, Tolerance)))) return;

    Fall(at, -motion.y);
}

std::optional<Walker::Bump> Walker::Sweep(Progress& at, Vec3 motion) const {
    float reach = Math::Length(motion);
    if (reach < Negligible) return std::nullopt;

    const Vec3 direction = motion / reach;
    const Capsule capsule = _capsule.Moved(at.offset);
    Bounds swept = capsule.Extent();
    swept.Include(capsule.Moved(motion).Extent());

    std::optional<Bump> first;
    for (const Solid* solid : _solids) {
        if (!Overlap(swept, solid->bounds)) continue;

        const std::optional<Impact> impact = solid->Cast(capsule, direction, reach);
        // Of two that are met at once, the one that faces it more squarely counts: the floor rather than a seam.
        if (!impact ||
            (first && impact->distance == reach && Math::Dot(impact->normal - first->normal, direction) >= 0)) {
            continue;
        }
        reach = impact->distance;
        first = {solid, impact->point, impact->normal};
    }
    at.offset += direction * reach;
    return first;
}

void Walker::Slide(Progress& at, Vec3 motion) const {
    Surfaces surfaces;
    Vec3 wish = motion;
    for (int bumps = 0; bumps < MaxBumps; ++bumps) {
        const Vec3 from = at.offset;
        const std::optional<Bump> bump = Sweep(at, motion);
        if (!bump) return;

        Note(at, *bump);
        wish *= ShareLeft(motion, from, at.offset);
        motion = surfaces.Deflect(wish, bump->normal);
    }
}

bool Walker::Walk(Progress& at, Vec3 wish) const {
    Surfaces walls;
    Vec3 across = wish, slope = Axis::Up;
    bool hasMetWall = false;
    for (int bumps = 0; bumps < MaxBumps; ++bumps) {
        const Vec3 from = at.offset;
        const Vec3 motion = across + Axis::Up * std::max(-Math::Dot(across, slope) / slope.y, 0.0f);
        const std::optional<Bump> bump = Sweep(at, motion);
        if (!bump) break;

        const float left = ShareLeft(motion, from, at.offset);
        wish *= left;
        across *= left;
        if (IsWalkable(bump->normal)) {
            slope = bump->normal;
            continue;
        }

        // Whatever is too steep counts as upright, so it neither lifts the capsule nor presses it down.
        Note(at, *bump);
        hasMetWall = true;
        across = walls.Deflect(wish, Math::Normalized(Math::Flat(bump->normal)));
    }
    return hasMetWall;
}

std::optional<Walker::Progress> Walker::StepUp(Progress at, Vec3 motion) const {
    const float start = at.offset.y, highest = Feet(at) + at.footing + _controller.stepOffset + Tolerance;
    Sweep(at, Axis::Up * (_controller.stepOffset + at.footing));
    Walk(at, motion);
    if (!Land(at, at.offset.y - start + Tolerance) || Feet(at) + at.footing > highest) return std::nullopt;
    return at;
}

bool Walker::Land(Progress& at, float depth) const {
    const Vec3 from = at.offset;
    const std::optional<Bump> bump = Sweep(at, Axis::Down * depth);
    if (bump && IsGround(at, *bump)) {
        StandOn(at, *bump);
        return true;
    }
    at.offset = from;
    return false;
}

void Walker::Fall(Progress& at, float depth) const {
    Surfaces surfaces;
    Vec3 wish = Axis::Down * depth, motion = wish;
    for (int bumps = 0; bumps < MaxBumps; ++bumps) {
        const Vec3 from = at.offset;
        const std::optional<Bump> bump = Sweep(at, motion);
        if (!bump) return;
        if (IsGround(at, *bump)) return StandOn(at, *bump);

        Note(at, *bump);
        wish *= ShareLeft(motion, from, at.offset);
        motion = surfaces.Deflect(wish, bump->normal);

        // Wedged between steep sides it must count as standing, or it could never jump out.
        const bool isWedged = bumps > 0 && motion.y > 0.02f * wish.y;
        if (isWedged) return StandOn(at, *bump);
    }
}

void Walker::Note(Progress& at, const Bump& bump) const {
    constexpr float Overhead = -0.3f;
    (bump.normal.y < Overhead ? at.flags.above : at.flags.sides) = true;
    Record(at, bump);
}

void Walker::StandOn(Progress& at, const Bump& ground) const {
    Record(at, ground);
    at.isGrounded = true;
    at.footing = Math::Clamp(ground.point.y - Feet(at), 0, _controller.stepOffset);
}

bool Walker::IsGround(const Progress& at, const Bump& bump) const {
    if (IsWalkable(bump.normal)) return true;
    if (bump.normal.y <= 0 || bump.point.y - Feet(at) > _controller.stepOffset + Tolerance) return false;

    // The round foot meets the edge of a stair at a steep angle. What counts is the tread behind the edge.
    constexpr float Inwards = 0.01f, Above = 0.03f;
    const Vec3 over = bump.point - Math::Normalized(Math::Flat(bump.normal)) * Inwards + Axis::Up * Above;
    const std::optional<Impact> tread = bump.solid->Cast({over, over}, Axis::Down, 2 * Above);
    return tread && IsWalkable(tread->normal);
}

}  // namespace Engine::Physics
