#pragma once

#include <memory>

namespace Engine {

/// The process's one instance of a subsystem's state. It is made on first use and never destroyed, so no order of
/// static destructors can bite.
template <class State>
State& Global() {
    alignas(State) static std::byte storage[sizeof(State)];
    static State* const state = std::construct_at(reinterpret_cast<State*>(storage));
    return *state;
}

}  // namespace Engine
