#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

/// An ordered list of handlers, raised synchronously. A raise calls those subscribed when it began, whatever they
/// subscribe, unsubscribe or destroy meanwhile, except that a handler never outlives its owner.
///
///     health.OnChanged.Subscribe(this, &HealthBar::Redraw);
///     health.OnChanged.Subscribe(this, [this](int now) { ... });
///
/// A handler may leave out all of the event's arguments.
template <class... Args>
class Event {
public:
    Event() = default;
    /// Subscribers belong to one event; a copy starts without them.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        Subscription subscription{owner};
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            subscription.method = handler;
            subscription.call = Adapt(std::bind_front(handler, owner));
        } else {
            subscription.call = Adapt(std::move(handler));
        }
        Edit().push_back(std::move(subscription));
    }

    /// Removes the latest subscription of this method of this owner, if there is one.
    template <class Method>
    void Unsubscribe(const Tracked* owner, Method method) {
        List& list = Edit();
        for (auto entry = list.end(); entry != list.begin();) {
            const Method* subscribed = std::any_cast<Method>(&(--entry)->method);
            if (entry->owner != owner || !subscribed || *subscribed != method) continue;

            list.erase(entry);
            return;
        }
    }

    /// Removes all subscriptions of this owner.
    void Unsubscribe(const Tracked* owner) {
        std::erase_if(Edit(), [owner](const Subscription& entry) { return entry.owner == owner; });
    }

    void Clear() { _list.reset(); }

    bool HasSubscribers() const {
        return _list && std::any_of(_list->begin(), _list->end(), [](auto& entry) { return entry.owner != nullptr; });
    }

    void Raise(Args... arguments) const {
        const std::shared_ptr<const List> snapshot = _list;
        if (!snapshot) return;

        for (const Subscription& entry : *snapshot) {
            if (entry.owner) Guarded(entry.owner, [&] { entry.call(arguments...); });
        }
    }

private:
    struct Subscription {
        Ref<const Tracked> owner;
        std::any method;
        std::function<void(Args...)> call;
    };
    using List = std::vector<Subscription>;

    template <class Handler>
    static auto Adapt(Handler handler) {
        if constexpr (std::is_invocable_v<Handler, Args...>) {
            return handler;
        } else {
            return [handler = std::move(handler)](Args...) mutable { handler(); };
        }
    }

    /// The list to change: a fresh copy while a raise still walks the old one.
    List& Edit() {
        if (_list.use_count() != 1) _list = _list ? std::make_shared<List>(*_list) : std::make_shared<List>();
        std::erase_if(*_list, [](const Subscription& entry) { return !entry.owner; });
        return *_list;
    }

    std::shared_ptr<List> _list;
};

}  // namespace Engine
