#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Engine {

namespace Navigation {

class Surface;

/// Who a navigation mesh is for, and how finely it is made.
struct BakeSettings {
    static void Describe(Type<BakeSettings>& type);

    float radius = 0.4f;       ///< Metres that it keeps from walls and ledges.
    float height = 1.8f;       ///< Metres of headroom.
    float stepHeight = 0.35f;  ///< Metres.
    float slopeLimit = 45;     ///< Degrees.
    float cellSize = 0.15f;    ///< Metres.
};

}  // namespace Navigation

enum class PathStatus {
    Complete,
    Partial,  ///< It ends as near to the goal as one can get.
    Invalid,
};

struct NavPath {
    PathStatus status = PathStatus::Invalid;
    std::vector<Vec3> corners;  ///< From the start to the end.

    float Length() const;
};

/// Where agents can walk. It is baked when it is enabled, from all links in the scene and all colliders that are
/// neither triggers nor part of a rigid body or a character. The one that was enabled last is the scene's; the queries
/// ask that one, and find nothing without it.
class NavMesh : public Component {
public:
    static void Describe(Type<NavMesh>& type);

    NavMesh();
    ~NavMesh() override;

    /// The nearest point of the mesh, if it is within that distance.
    static std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance = Math::Infinity);
    /// Both ends snap to the mesh, however far away they are, and rather to the floor below than to a ledge beside
    /// them.
    static NavPath FindPath(Vec3 from, Vec3 to);
    /// The corners of the mesh's polygons, each once.
    static std::vector<Vec3> Vertices();

    /// The engine's record of the scene's mesh, or null.
    static Navigation::Surface* ActiveSurface();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Bake();

    Navigation::BakeSettings _settings;
    LayerMask _layers = LayerMask::All();
    /// If there are any, what cannot be reached from these objects is left out: roofs, and the world beyond the fence.
    std::vector<Ref<Object>> _reachableFrom;
    std::unique_ptr<Navigation::Surface> _surface;
    bool _isBaked = false;
};

}  // namespace Engine
