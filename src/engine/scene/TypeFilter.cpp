/*
 * Casts only the first component of each concrete type and keeps the distance in bytes to the
 * result, which then serves all others of that type.
 */
#include "engine/scene/TypeFilter.h"

#include "engine/scene/Component.h"

namespace Engine {

void* TypeFilter::Apply(Component& component) {
    // Zero is a real distance, so the extremes stand for the two special answers.
    constexpr std::ptrdiff_t Unknown = PTRDIFF_MAX, NoMatch = PTRDIFF_MIN;

    const std::size_t type = component.ComponentType().index;
    if (type >= _offsetByType.size()) _offsetByType.resize(type + 1, Unknown);

    auto* address = reinterpret_cast<std::byte*>(&component);
    std::ptrdiff_t& offset = _offsetByType[type];
    if (offset == Unknown) {
        void* match = _cast(&component);
        offset = match ? static_cast<std::byte*>(match) - address : NoMatch;
    }
    return offset == NoMatch ? nullptr : address + offset;
}

}  // namespace Engine
