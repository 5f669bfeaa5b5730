#pragma once

/// The order of the bots' hooks: the registry exists before anyone registers, and in each frame the body is placed
/// before the spine aims and the gun fires.
namespace Ostrel::BotOrder {

constexpr int Registry = -150, Body = 10, SpineAim = 20, Gun = 30;

}  // namespace Ostrel::BotOrder
