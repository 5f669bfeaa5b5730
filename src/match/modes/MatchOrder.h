#pragma once

/// The order of a match's hooks: the room comes first, as the managers read it when they are created, and the managers
/// come before those who ask them.
namespace MatchOrder {

constexpr int Room = -200, Managers = -100;

}  // namespace MatchOrder
