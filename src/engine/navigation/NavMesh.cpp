/*
 * Gathers scenery and links, bakes them into a surface, and answers queries from the one active
 * mesh. Global State holds that mesh: OnCreate and OnEnable claim it, and OnDisable gives it up.
 * Queries go through ActiveSurface, which bakes on demand, so they may come before OnEnable has
 * run. `_isBaked` records the attempt and not its success, so a bake that throws is not repeated
 * until OnDisable clears the flag.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Global.h"
#include "engine/navigation/NavLink.h"
#include "engine/navigation/detail/Bake.h"
#include "engine/navigation/detail/Route.h"
#include "engine/physics/detail/HookOrder.h"
#include "engine/physics/detail/Solid.h"

namespace Engine {
namespace {

struct State {
    Ref<NavMesh> active;
};

// The pointers are borrowed from the colliders, so the list is for use during the bake and not for
// keeping.
std::vector<const Physics::Solid*> Scenery(LayerMask layers) {
    std::vector<const Physics::Solid*> solids;
    for (const Collider* collider : Scene::FindAll<Collider>()) {
        Physics::Solid& solid = collider->AsSolid();
        if (!solid.IsPresent() || !solid.IsScenery() || solid.IsTrigger() || collider->Body()) continue;
        if (!layers.Contains(collider->Owner().Layer())) continue;

        solid.Place();
        if (solid.shape) solids.push_back(&solid);
    }
    return solids;
}

std::vector<NavLink*> Links() {
    std::vector<NavLink*> links;
    for (NavLink* link : Scene::FindAll<NavLink>()) {
        if (!link->IsEnabled()) continue;
        // The bake dereferences both ends, so a link without an end must not get into the list.
        link->End() ? links.push_back(link) : Log::Error("{} has no end", link->LogName());
    }
    return links;
}

}  // namespace

void Navigation::BakeSettings::Describe(Type<BakeSettings>& type) {
    type.Field("radius", &BakeSettings::radius)
        .Field("height", &BakeSettings::height)
        .Field("stepHeight", &BakeSettings::stepHeight)
        .Field("slopeLimit", &BakeSettings::slopeLimit)
        .Field("cellSize", &BakeSettings::cellSize);
}

float NavPath::Length() const {
    float length = 0;
    // Starting at 1 gives an empty or single-corner path the length 0.
    for (std::size_t to = 1; to < corners.size(); ++to) length += Math::Distance(corners[to - 1], corners[to]);
    return length;
}

REGISTER_TYPE(NavMesh);

void NavMesh::Describe(Type<NavMesh>& type) {
    type.Order(Physics::HookOrder::Navigation)
        .Field("settings", &NavMesh::_settings)
        .Field("layers", &NavMesh::_layers)
        .Field("reachableFrom", &NavMesh::_reachableFrom);
}

NavMesh::NavMesh() = default;

NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, float maxDistance) {
    const Navigation::Surface* surface = ActiveSurface();
    const std::optional<Navigation::Spot> spot = surface ? surface->Nearest(point, maxDistance) : std::nullopt;
    return spot ? std::optional(spot->position) : std::nullopt;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to) {
    Navigation::Surface* surface = ActiveSurface();
    const std::optional<Navigation::Spot> start = surface ? surface->Below(from) : std::nullopt;
    // The default path is Invalid and has no corners, which is how callers learn that there is no
    // mesh to start on.
    if (!start) return {};

    Navigation::Route route(*surface, *start);
    route.LeadTo(to);
    return route.AsPath();
}

std::vector<Vec3> NavMesh::Vertices() {
    const Navigation::Surface* surface = ActiveSurface();
    return surface ? surface->Vertices() : std::vector<Vec3>();
}

Navigation::Surface* NavMesh::ActiveSurface() {
    NavMesh* active = Global<State>().active;
    if (!active) return nullptr;

    active->Bake();
    return active->_surface.get();
}

void NavMesh::OnCreate() {
    // The game's creation hooks may already ask.
    if (IsEnabled()) Global<State>().active = this;
}

void NavMesh::OnEnable() {
    Global<State>().active = this;
    Bake();
}

void NavMesh::OnDisable() {
    // A mesh enabled later may have taken over, and it must stay active when this one goes.
    if (Global<State>().active == this) Global<State>().active = nullptr;
    _surface.reset();
    _isBaked = false;
}

void NavMesh::Bake() {
    // The flag is set before the work, so a query made during the bake cannot start a second one.
    if (std::exchange(_isBaked, true)) return;

    Guarded(this, [&] {
        _surface = Navigation::Bake(Scenery(_layers), Links(), _settings);
        std::vector<Vec3> starts;
        for (const Ref<Object>& start : _reachableFrom) starts.push_back(start->Position());
        // Without starting points the whole surface is kept, since filtering by none would have
        // nothing to reach from.
        if (!starts.empty()) _surface->KeepReachableFrom(starts);
    });
}

}  // namespace Engine
