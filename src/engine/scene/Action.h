#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// A field through which content binds calls of named methods: a button's click, a tween's completion. It is one
/// binding or a list of them:
///
///     "UIHomeWindow.OnQuickStart"                          the nearest component of that type, ancestors first
///     {"call": "UIControl.Open", "with": "Shop"}           with a fixed argument
///     {"on": "Hint", "call": "SetActive", "with": false}   on the object of that path
class Action {
public:
    /// `argument` goes to the methods that take one and have no fixed one.
    void Invoke(const Argument& argument = {}) const;

    bool IsEmpty() const { return _bindings.empty(); }
    /// Whether one of its bindings is "Method" or "Type.Method".
    bool Calls(std::string_view name) const;

private:
    friend struct Codec<Action>;

    struct Binding {
        std::string name;
        Ref<Tracked> target;
        const TypeInfo::Method* method = nullptr;  ///< Null for an object's "SetActive".
        Argument argument;
    };

    static Binding ReadBinding(const Reader& in);

    std::vector<Binding> _bindings;
};

template <>
struct Codec<Action> {
    static void Read(const Reader& in, Action& action);
    static Json Write(const Action& action);
    static void Redirect(Action& action, const CopyMap& copies);
};

}  // namespace Engine
