#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

/// A small seeded generator that gives the same numbers on every machine. Whatever runs only when there is a picture or
/// a sound device keeps one of its own, so that the game's draws do not depend on it.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : _state(seed) {}

    std::uint64_t Bits();
    /// From `low` up to but excluding `high`; an empty or reversed range gives `low`.
    int Range(int low, int high);
    /// Both ends included.
    float Range(float low, float high);
    /// From 0 to 1, both included.
    float Value();

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

private:
    std::uint64_t _state;
};

/// The game's one random source.
namespace Random {

RandomStream& Stream();
inline void Seed(std::uint64_t seed) {
    Stream() = RandomStream(seed);
}

inline int Range(int low, int high) {
    return Stream().Range(low, high);
}
inline float Range(float low, float high) {
    return Stream().Range(low, high);
}
inline float Value() {
    return Stream().Value();
}
inline Vec2 InsideUnitCircle() {
    return Stream().InsideUnitCircle();
}
inline Vec3 InsideUnitSphere() {
    return Stream().InsideUnitSphere();
}
inline Vec3 OnUnitSphere() {
    return Stream().OnUnitSphere();
}
inline Quat Rotation() {
    return Stream().Rotation();
}

/// A random entry of a list, or an empty value when the list is empty.
template <class List>
typename List::value_type Pick(const List& list) {
    if (list.empty()) return {};
    return list[Range(0, static_cast<int>(list.size()))];
}

}  // namespace Random
}  // namespace Engine
