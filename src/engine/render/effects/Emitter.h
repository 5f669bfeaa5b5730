#pragma once

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

struct Pose;
struct View;

/// All that a particle's whole life follows from.
struct Particle {
    double birth;
    float life;
    Vec3 origin, velocity;
    Quat aim;  ///< Of its source.
    float size;
    float angle, spin;

    float Age() const { return static_cast<float>(Time::Now() - birth); }
};

/// One kind of particle in an effect. A pair of numbers is a range to pick from.
struct Emitter {
    static void Describe(Type<Emitter>& type);

    enum class Facing {
        Camera,
        Motion,  ///< A streak along its way, with its texture's right side ahead.
        Aim,     ///< Flat across the effect's forward axis, like a shock wave.
    };

    /// Seconds from the effect's start.
    float LastBirth() const { return delay + (rate > 0 ? duration : 0); }
    float LongestLife() const { return std::max(life.x, life.y); }

    Particle Bear(double time, const Pose& source) const;
    void AddQuad(const Particle& particle, const Mat4& toWorld, const Color& tint, const View& view,
                 std::vector<Vertex>& corners) const;

    Ref<Material> material;
    float delay = 0;     ///< Seconds.
    int burst = 0;       ///< Particles at once, after the delay.
    float rate = 0;      ///< Particles a second, from then on.
    float duration = 1;  ///< Seconds for which the rate holds.

    bool local = false;  ///< Whether particles move with the object.
    Vec3 offset{0};
    float radius = 0;   ///< Of the ball in which they start, in metres.
    Vec2 spread{0};     ///< Degrees from the forward axis; one number is the widest.
    Vec2 speed{0};      ///< Metres a second.
    float drag = 0;     ///< The share of its speed lost in a short time, per second.
    float gravity = 0;  ///< Times the earth's; below 0 they rise.

    Vec2 life{1};               ///< Seconds.
    Vec2 size{0.2f};            ///< Metres across.
    Curve growth;               ///< Multiplies the size, over a life from 0 to 1.
    std::vector<Color> colors;  ///< Spread evenly over a life.
    Facing facing = Facing::Camera;
    float stretch = 4;  ///< A streak's length over its width.
    float spin = 0;     ///< The most degrees a second, either way.
};

}  // namespace Engine
