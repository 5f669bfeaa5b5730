#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace Engine {

class Collider;
struct Collision;
struct ControllerHit;
namespace Physics {
class Touches;
}

/// A piece of behaviour or data on an object. The engine calls the hooks that a class overrides.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;

    Object& Owner() const { return *_owner; }
    const TypeInfo& ComponentType() const { return *_type; }
    /// What follows "#" where content gave an object several components of one type.
    const std::string& ContentLabel() const { return _label; }
    std::string LogName() const override;

    /// Its own flag.
    bool IsEnabled() const { return _enabled; }
    /// Whether it is between its enable hook and its disable hook.
    bool IsActiveAndEnabled() const { return _running; }
    void SetEnabled(bool enabled);

    /// Runs a sequence at once up to its first wait. It goes on while this component is disabled, and stops when the
    /// object is deactivated or either is destroyed. On an inactive object nothing starts.
    SequenceHandle Start(Sequence sequence);
    void StopAllSequences();

    /// Calls back after this much game time, even if the object is inactive by then, unless this component is
    /// destroyed.
    SequenceHandle After(float seconds, std::function<void()> call);
    SequenceHandle Every(float interval, float firstDelay, std::function<void()> call);
    void CancelDelayedCalls();

    /// Calls one of its type's named methods, guarded like a hook.
    void Call(const TypeInfo::Method& method, const Argument& argument);

    /// Subscribes to `event` until this component is next disabled, so that no disable hook has to unsubscribe: what
    /// listens in `OnEnable` hears each raise once, however often it was disabled. While it is disabled this does
    /// nothing. A failing handler is logged with the component's path.
    ///
    ///     void HealthBar::OnEnable() { Listen(_health->OnChanged, &HealthBar::Redraw); }
    template <class... Args, class Class, class Method>
    void Listen(Event<Args...>& event, Method Class::*method) {
        Listen(event, std::bind_front(method, &As<Class>()));
    }
    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler handler) {
        if (!_running) return;
        if (!_listener) _listener = std::make_unique<Listener>(*this);
        event.Subscribe(_listener.get(), std::move(handler));
    }
    /// Ends early what it listens to on `event`.
    template <class... Args>
    void StopListening(Event<Args...>& event) {
        if (_listener) event.Unsubscribe(_listener.get());
    }

    template <class T>
    T* Find() const {
        return _owner->Find<T>();
    }
    template <class T>
    T& Require() const {
        return _owner->Require<T>();
    }
    template <class T>
    T* FindInParents() const {
        return _owner->FindInParents<T>();
    }
    template <class T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) const {
        return _owner->FindInChildren<T>(inactive);
    }

    // Told to every component that has been created, enabled or not.
    virtual void OnControllerHit(const ControllerHit&) {}
    /// The moment to set the goals of the animator on the same object.
    virtual void OnAnimatorIK() {}
    /// The pool has handed out the instance that this is part of, and it is active.
    virtual void OnSpawned() {}
    /// The pool is taking the instance back; it is still active.
    virtual void OnDespawned() {}
    virtual void OnParentChanged() {}
    /// A child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}

    // Told to every created component on an active object.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

protected:
    /// Once, when its object is first active, whether or not it is enabled. Every field of the whole tree is filled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, when it is enabled and before its first frame or fixed step.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// Only if it was created. References to it and to the rest of its tree still hold.
    virtual void OnDestroy() {}

    /// Asks for `OnMoved`.
    void WatchMoves();
    /// The object's world pose has changed since anyone last read it. This may only take a note, and not read the pose.
    virtual void OnMoved() {}

private:
    /// Owns the subscriptions of one stint; the component drops it when disabled, and they end with it.
    class Listener final : public Tracked {
    public:
        explicit Listener(const Component& component) : _component(component) {}
        std::string LogName() const override { return _component.LogName(); }

    private:
        const Component& _component;
    };

    friend class Library;
    friend class Object;
    friend class SequenceRun;
    friend class World;
    friend class Physics::Touches;

    // Told to every component that has been created, enabled or not. These are private because reaching one of these
    // defaults tells the object that this component need not hear that hook again.
    virtual void OnTriggerEnter(Collider& other);
    virtual void OnTriggerStay(Collider& other);
    virtual void OnTriggerExit(Collider& other);
    virtual void OnCollisionEnter(const Collision& collision);
    virtual void OnCollisionStay(const Collision& collision);
    virtual void OnCollisionExit(const Collision& collision);

    // While enabled. These are private because reaching one of these defaults strikes the whole type off that hook's
    // list.
    virtual void OnFixedStep();
    virtual void OnFrame();
    /// After animation.
    virtual void OnLateFrame();
    /// The immediate overlay pass, which runs with or without a picture.
    virtual void OnOverlay();

    void Create();
    void UpdateRunning();
    void FallSilent(TouchHook hook);

    template <class Class>
    Class& As() {
        if constexpr (std::is_base_of_v<Component, Class>) {
            return static_cast<Class&>(*this);
        } else {
            return dynamic_cast<Class&>(*this);
        }
    }

    static constexpr std::uint8_t AllTouchesSilent = (1u << static_cast<unsigned>(TouchHook::Count)) - 1;

    Object* _owner = nullptr;
    const TypeInfo* _type = nullptr;
    std::string _label;
    std::unique_ptr<Listener> _listener;  ///< Made by the first `Listen` of a stint.
    std::uint64_t _serial = 0;            ///< Rises with each component that enters the scene.
    std::uint32_t _stint = 0;     ///< Rises with each enable and disable, which voids its entries in the hook lists.
    std::uint32_t _typeSlot = 0;  ///< Its place among the scene's components of its type.
    std::uint32_t _runCount = 0;  ///< Its running sequences and delayed calls.
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _hadFirstFrame = false;
    bool _destroying = false;
    bool _watchesMoves = false;
    std::uint8_t _silentTouches = 0;  ///< By `TouchHook`: those whose empty default it has reached.
};

}  // namespace Engine
