#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

/// Casts and overlaps against all enabled colliders, where they are at the moment of the call.
namespace Engine::Physics {

constexpr Vec3 Gravity{0, -9.81f, 0};

/// Every layer but "Ignore Raycast".
LayerMask DefaultLayers();
/// The layers whose colliders stop, and set off, those of this one. See "layersApart" in the settings.
LayerMask LayersMeeting(int layer);

enum class Triggers { Ignore, Include };

/// Which colliders a query sees. A layer mask alone will do.
struct Filter {
    Filter(LayerMask layers = DefaultLayers(), Triggers triggers = Triggers::Ignore)
        : layers(layers), triggers(triggers) {}

    LayerMask layers;
    Triggers triggers;
};

struct Hit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;  ///< How far the ray or the sphere's centre went.

    /// The collider's rigid body, or null.
    RigidBody* Body() const { return collider->Body(); }
    /// The object of that body, or else the collider's own.
    Object& Target() const;
};

// A direction may have any length. A cast with no direction or no length hits nothing. These skip a collider that they
// start in.
std::optional<Hit> Raycast(const Ray& ray, float distance = Math::Infinity, Filter filter = {});
std::optional<Hit> Linecast(Vec3 from, Vec3 to, Filter filter = {});
/// Whether `Linecast` would hit something. It stops at the first collider it finds, which need not be the nearest.
bool IsBlocked(Vec3 from, Vec3 to, Filter filter = {});
std::optional<Hit> SphereCast(const Ray& ray, float radius, float distance = Math::Infinity, Filter filter = {});
/// Nearest first.
std::vector<Hit> RaycastAll(const Ray& ray, float distance = Math::Infinity, Filter filter = {});

/// Nearest first. A collider that the sphere starts in is hit at distance 0.
std::vector<Hit> SphereCastAll(const Ray& ray, float radius, float distance = Math::Infinity, Filter filter = {});
/// In the order in which they were enabled.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, Filter filter = {});

/// Moves the bodies by one fixed step and reports contacts and triggers. The frame does this.
void Step();

/// While it lives, whatever moves in fixed steps stands where it is at the frame's own time, between the last two
/// steps. The frame draws in such a scope; the rest of the game never sees these poses.
class SmoothPoses {
public:
    SmoothPoses();
    SmoothPoses(const SmoothPoses&) = delete;
    ~SmoothPoses();
};

}  // namespace Engine::Physics
