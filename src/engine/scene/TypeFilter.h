#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Global.h"

namespace Engine {

class Component;

/// Picks out the components that are a certain class or interface. It asks the compiler once for each concrete type
/// and remembers the answer, because a failing `dynamic_cast` is slow.
class TypeFilter {
public:
    template <class T>
    static TypeFilter& For() {
        struct Typed : TypeFilter {
            Typed() : TypeFilter([](Component* component) -> void* { return dynamic_cast<T*>(component); }) {}
        };
        return Global<Typed>();
    }

    /// The address of the component as the wanted type, or null.
    void* Apply(Component& component);

protected:
    explicit TypeFilter(void* (*cast)(Component*)) : _cast(cast) {}

private:
    void* (*_cast)(Component*);
    std::vector<std::ptrdiff_t> _offsetByType;
};

}  // namespace Engine
