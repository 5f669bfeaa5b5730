#pragma once

#include <span>

#include "engine/navigation/NavMesh.h"

namespace Engine {
class NavLink;
namespace Physics {
class Solid;
}
}  // namespace Engine

namespace Engine::Navigation {

/// Works out where one can walk among the solids. Throws `std::runtime_error` when that is nowhere, and logs each link
/// that misses the mesh.
std::unique_ptr<Surface> Bake(std::span<const Physics::Solid* const> solids, std::span<NavLink* const> links,
                              const BakeSettings& settings);

}  // namespace Engine::Navigation
