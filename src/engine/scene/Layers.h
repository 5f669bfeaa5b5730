#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/content/Codec.h"

namespace Engine {

/// Each object is on one of up to 32 layers, which content names under "layers" in its settings.
namespace Layers {

constexpr int Count = 32;
constexpr int Default = 0;

/// -1 when there is no such layer.
int Find(std::string_view name);
std::string Name(int layer);
/// A layer's name in content.
int Read(const Reader& in);

}  // namespace Layers

/// A set of layers. In content it is a list of names, "all", or `{"except": [names]}`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    /// Empty for a layer that does not exist.
    static constexpr LayerMask Only(int layer) { return {layer >= 0 && layer < Layers::Count ? 1u << layer : 0}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits & Only(layer).bits) != 0; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    bool operator==(const LayerMask&) const = default;
};

template <>
struct Codec<LayerMask> {
    static void Read(const Reader& in, LayerMask& value);
    static Json Write(const LayerMask& value);
};

}  // namespace Engine
