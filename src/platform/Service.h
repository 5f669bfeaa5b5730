#pragma once

#include <memory>

#include "engine/core/Global.h"

namespace Platform {

/// The base of a device or online service's interface: it holds the provider in use. That is the one from
/// `Interface::MakeLocal`, unless `Use` has put in another.
///
/// A provider answers each request exactly once, on the main thread, in a later frame.
template <class Interface>
class Service {
public:
    virtual ~Service() = default;

    static Interface& Provider() {
        std::unique_ptr<Interface>& provider = Engine::Global<Slot>().provider;
        if (!provider) provider = Interface::MakeLocal();
        return *provider;
    }

    static void Use(std::unique_ptr<Interface> provider) { Engine::Global<Slot>().provider = std::move(provider); }

private:
    struct Slot {
        std::unique_ptr<Interface> provider;
    };
};

}  // namespace Platform
