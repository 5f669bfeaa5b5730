#pragma once

/// The order values of the physics and navigation components. They are ready before any of the game's own.
namespace Engine::Physics::HookOrder {

constexpr int Body = -10'003;
constexpr int Collider = -10'002;
constexpr int Joint = -10'001;
constexpr int Navigation = -10'000;

}  // namespace Engine::Physics::HookOrder
