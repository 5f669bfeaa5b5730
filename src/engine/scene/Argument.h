#pragma once

#include <any>
#include <string>
#include <variant>

#include "engine/content/Codec.h"

namespace Engine {

namespace Detail {

template <class V>
constexpr bool IsRef = false;
template <class T>
constexpr bool IsRef<Ref<T>> = true;

}  // namespace Detail

/// The one argument of a message or bound call. Numbers, flags and enumerations convert among each other, and so do
/// pointers, references and `Ref`s; anything else must arrive as the type it was sent as.
class Argument {
public:
    /// How a parameter of this type is spelt in content.
    template <class Parameter, class Bare = std::remove_cvref_t<std::remove_pointer_t<Parameter>>>
    using Stored = std::conditional_t<std::is_base_of_v<Tracked, Bare>, Ref<Bare>, Bare>;

    Argument() = default;

    template <class Value>
    requires(!std::is_same_v<std::remove_cvref_t<Value>, Argument>) Argument(Value&& value) {
        using V = std::decay_t<Value>;
        if constexpr (std::is_arithmetic_v<V> || std::is_enum_v<V>) {
            _value = static_cast<double>(value);
        } else if constexpr (std::is_convertible_v<V, std::string_view>) {
            _value = std::string(value);
        } else if constexpr (std::is_base_of_v<Tracked, V>) {
            _value = Ref<Tracked>(&value);
        } else if constexpr (Detail::IsRef<V>) {
            _value = Ref<Tracked>(value.template As<Tracked>());
        } else if constexpr (std::is_pointer_v<V>) {
            _value = Ref<Tracked>(dynamic_cast<Tracked*>(value));
        } else {
            _value.emplace<std::any>(std::forward<Value>(value));
        }
    }

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(_value); }

    /// The value for a parameter of this type. Throws when it does not fit.
    template <class Parameter>
    decltype(auto) As() const {
        using V = std::remove_cvref_t<Parameter>;
        if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
            return static_cast<V>(Math::ToInt64(Held<double>()));
        } else if constexpr (std::is_floating_point_v<V>) {
            return static_cast<V>(Held<double>());
        } else if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::string_view>) {
            return Held<std::string>();
        } else if constexpr (std::is_base_of_v<Tracked, V>) {
            return *Ref<V>(Held<Ref<Tracked>>().As<V>());
        } else if constexpr (Detail::IsRef<V>) {
            return V(As<decltype(V().Get())>());
        } else if constexpr (std::is_pointer_v<V>) {
            return Held<Ref<Tracked>>().As<std::remove_pointer_t<V>>();
        } else {
            return std::any_cast<const V&>(Held<std::any>());
        }
    }

    void Redirect(const CopyMap& copies) {
        if (auto* target = std::get_if<Ref<Tracked>>(&_value)) copies.Redirect(*target);
    }

private:
    template <class Kind>
    const Kind& Held() const {
        if (!std::holds_alternative<Kind>(_value)) throw std::invalid_argument("the argument does not fit the method");
        return std::get<Kind>(_value);
    }

    std::variant<std::monostate, double, std::string, Ref<Tracked>, std::any> _value;
};

}  // namespace Engine
