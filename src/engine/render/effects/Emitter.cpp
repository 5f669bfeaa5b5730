/*
 * Creates particles and turns them into quads. Bear rolls all of a particle's random values once;
 * AddQuad then computes its place, colour and size directly from its age. Nothing is stepped from
 * frame to frame, so the path does not depend on how often pictures are drawn.
 */
#include "engine/render/effects/Emitter.h"

#include <random>

#include "engine/core/Global.h"
#include "engine/render/View.h"
#include "engine/render/effects/Quad.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

constexpr float EarthGravity = 9.81f;
/// How far a round particle reaches towards the camera, as a share of its width.
constexpr float Bulge = 0.4f;

/// Apart from the game's random source, which pictures must not touch.
struct Dice {
    std::minstd_rand numbers;
};

float Between(float low, float high) {
    return Math::Lerp(low, high, std::generate_canonical<float, 24>(Global<Dice>().numbers));
}

float Within(Vec2 range) {
    return Between(range.x, range.y);
}

/// Evenly among the directions that lie between two angles from the forward axis.
Vec3 DirectionWithin(Vec2 degrees) {
    // Equal steps of the cosine cover equal areas of a sphere. Picking the angle itself evenly
    // would crowd directions around the axis.
    const float forward = Within(glm::cos(degrees * Math::DegToRad));
    const float around = Between(0, 2 * Math::Pi);
    // Rounding could push the difference just below 0, where the root is undefined.
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(1 - forward * forward, 0.0f)), forward};
}

Color ColorAlong(const std::vector<Color>& colors, float share) {
    if (colors.empty()) return Colors::White;

    // The colours are spread evenly over the life. At a share of 1 the place is the last index,
    // and the limit below keeps its neighbour within the list.
    const float place = Math::Clamp01(share) * static_cast<float>(colors.size() - 1);
    const auto index = static_cast<std::size_t>(Math::ToInt(place));
    return Math::Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - std::floor(place));
}

/// Moves a quad towards the eye without changing how it looks, so that the ground and walls cut less off it.
void BringForward(Quad& quad, Vec3 eye, float metres) {
    // At a distance of 10, moving 1 m closer scales the offset and the edges by 0.9, so the quad
    // covers the same part of the picture. The limit of 0.5 stops it halfway to the eye.
    const float scale = std::max(1 - metres / std::max(Math::Distance(quad.center, eye), 0.01f), 0.5f);
    quad.center = eye + (quad.center - eye) * scale;
    quad.right *= scale;
    quad.up *= scale;
}

struct Motion {
    Vec3 position, velocity;
};

// Solves the motion under a constant pull and a drag proportional to velocity.
Motion MotionAt(const Particle& particle, float age, float drag, Vec3 pull) {
    // The general formula divides by drag, so very small values use plain acceleration.
    if (drag < 0.01f) {
        return {particle.origin + (particle.velocity + pull * age * 0.5f) * age, particle.velocity + pull * age};
    }
    // The velocity at which drag balances the pull: a pull of 10 with a drag of 2 settles at 5.
    // Whatever the particle has beyond that decays exponentially.
    const Vec3 terminal = pull / drag, excess = particle.velocity - terminal;
    const float left = std::exp(-drag * age);
    return {particle.origin + terminal * age + excess * (1 - left) / drag, terminal + excess * left};
}

}  // namespace

void Emitter::Describe(Type<Emitter>& type) {
    type.Field("material", &Emitter::material)
        .Field("delay", &Emitter::delay)
        .Field("burst", &Emitter::burst)
        .Field("rate", &Emitter::rate)
        .Field("duration", &Emitter::duration)
        .Field("local", &Emitter::local)
        .Field("offset", &Emitter::offset)
        .Field("radius", &Emitter::radius)
        .Field("spread", &Emitter::spread)
        .Field("speed", &Emitter::speed)
        .Field("drag", &Emitter::drag)
        .Field("gravity", &Emitter::gravity)
        .Field("life", &Emitter::life)
        .Field("size", &Emitter::size)
        .Field("growth", &Emitter::growth)
        .Field("colors", &Emitter::colors)
        .Field("facing", &Emitter::facing)
        .Field("stretch", &Emitter::stretch)
        .Field("spin", &Emitter::spin);
}

// The source must be given in the space that AddQuad's matrix later maps to the world. Only the x
// scale counts, and it applies to place, speed and size alike.
Particle Emitter::Bear(double time, const Pose& source) const {
    const float scale = std::abs(source.scale.x);
    // The cube root fills the ball evenly. Without it, particles would crowd the centre, as half
    // the radius holds only an eighth of the volume.
    const Vec3 start = offset + DirectionWithin({0, 180}) * radius * std::cbrt(Between(0, 1));
    // Two equal angles mean a full cone: (30, 30) becomes 0 to 30 degrees, not a thin ring at 30.
    const Vec3 heading = DirectionWithin(spread.x == spread.y ? Vec2(0, spread.y) : spread);
    return {.birth = time,
            .life = Within(life),
            .origin = source.position + source.rotation * start * scale,
            .velocity = source.rotation * heading * Within(speed) * scale,
            .aim = source.rotation,
            .size = Within(size) * scale,
            .angle = Between(0, 360),
            .spin = Between(-spin, spin)};
}

void Emitter::AddQuad(const Particle& particle, const Mat4& toWorld, const Color& tint, const View& view,
                      std::vector<Vertex>& corners) const {
    const float age = std::max(particle.Age(), 0.0f), share = age / particle.life;
    // The pull acts before the matrix is applied, so with a rotated matrix it turns along. A
    // negative gravity makes particles rise.
    const Motion motion = MotionAt(particle, age, drag, Axis::Down * EarthGravity * gravity);
    const glm::mat3 axes(toWorld);
    const float width = particle.size * (growth.IsEmpty() ? 1 : growth.Evaluate(share)) * Math::Length(axes[0]);

    Quad quad{.center = Vec3(toWorld * Vec4(motion.position, 1)), .color = ColorAlong(colors, share) * tint};
    if (facing == Facing::Motion) {
        const Vec3 ahead = Math::Normalized(axes * motion.velocity);
        quad.right = ahead * width * stretch / 2.0f;
        // At right angles to both the line of sight and the motion, so that the streak turns its
        // broad side to the camera. Stretch lengthens it only along the motion.
        quad.up = Math::Normalized(Math::Cross(quad.center - view.position, ahead)) * width / 2.0f;
    } else {
        // Either lies across the direction in which the source pointed at birth, or stays parallel
        // to the picture. The angle and spin then turn it within that plane.
        const Quat plane =
            facing == Facing::Aim ? Math::LookRotation(axes * (particle.aim * Axis::Back)) : view.rotation;
        const Quat turned = plane * Math::AngleAxis(particle.angle + particle.spin * age, Axis::Forward);
        quad.right = turned * Axis::Right * width / 2.0f;
        quad.up = turned * Axis::Up * width / 2.0f;
    }
    // A particle 0.5 m wide moves 0.2 m closer. Those that are local or do not face the camera
    // stay where they are.
    if (facing == Facing::Camera && !local) BringForward(quad, view.position, width * Bulge);
    std::ranges::copy(quad.Corners(), std::back_inserter(corners));
}

}  // namespace Engine
