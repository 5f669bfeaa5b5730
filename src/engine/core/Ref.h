#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Engine {

/// Names one life of one `Tracked`. The empty handle is never alive.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const Handle&) const = default;

    static inline const std::uint32_t* generations = nullptr;  ///< The current generation of each slot.
};

/// The base of everything that a `Ref` can point at or that can own a subscription: objects, components, assets, and
/// any plain class that derives from it. A copy is a new identity. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    Handle Identity() const { return _handle; }

    /// What the log calls this when one of its hooks or callbacks fails.
    virtual std::string LogName() const;

protected:
    /// Makes every `Ref` to this read as none, ahead of the destructor.
    void Expire();

private:
    Handle _handle;
};

struct DeadReference : std::logic_error {
    using std::logic_error::logic_error;
};

namespace Detail {
[[noreturn]] void ThrowDeadReference(const std::type_info& pointerType, bool wasSet);
}

/// A weak reference that reads as none once its target is destroyed. It converts to and from a raw pointer, and
/// compares like one. Dereferencing an empty or dead one throws `DeadReference`.
///
/// `T` derives from `Tracked`, or is an interface of something that does. It may be incomplete in a header.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _handle(IdentityOf(target)) {}

    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
        : _target(other.Get()), _handle(other.Identity()) {}

    T* Get() const { return _handle.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!_handle.IsAlive()) Detail::ThrowDeadReference(typeid(T*), _target != nullptr);
        return *_target;
    }

    /// The target as another type, or null.
    template <class Other>
    Other* As() const {
        return dynamic_cast<Other*>(Get());
    }

    Handle Identity() const { return _handle; }

private:
    static Handle IdentityOf(T* target) {
        if (!target) return {};
        if constexpr (std::is_base_of_v<Tracked, T>) {
            return static_cast<const Tracked*>(target)->Identity();
        } else {
            return dynamic_cast<const Tracked&>(*target).Identity();
        }
    }

    T* _target = nullptr;
    Handle _handle;
};

/// Logs a failure that left a hook or callback of `culprit`, which may be null.
void ReportFailure(const Tracked* culprit, const std::exception& failure);

/// Calls into game code so that an exception is logged and the frame goes on.
template <class Call>
void Guarded(const Tracked* culprit, Call&& call) {
    const Ref<const Tracked> survivor = culprit;
    try {
        call();
    } catch (const std::exception& failure) {
        ReportFailure(survivor, failure);
    }
}

}  // namespace Engine
