#pragma once

/// The order of the player's hooks around those that keep the default 0, such as the inventory's and the firing's: the
/// weapon's sway reads the look's axes before the controller uses them up; the controller turns the view before the
/// weapons aim along it; the reload comes before the firing, which puts away a weapon that it finds empty when it is
/// drawn; the health comes after the inventory, whose first weapon must be out to hear of the spawn protection.
namespace Trivex::PlayerOrder {

constexpr int WeaponSway = -20, Controller = -10, Reload = -1, Health = 10;

}  // namespace Trivex::PlayerOrder
