#pragma once

namespace Engine {
class Object;
}

namespace Trivex {

class WeaponID;

/// How a dropped weapon comes into the world: from the pool, or made anew.
enum class Spawning { Pooled, Direct };

/// Throws the weapon's drop object out ahead of the eye, when it has one.
Engine::Object* ThrowAhead(const WeaponID& weapon, const Engine::Object& eye, Spawning spawning);

/// Hands the rounds left in the model to the dropped weapon's pickup, when both are there.
void GiveRounds(Engine::Object* dropped, const Engine::Object* model);

}  // namespace Trivex
