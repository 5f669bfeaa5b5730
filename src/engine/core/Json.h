#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A JSON value whose objects keep the order of their keys. Reading never fails: a missing or mistyped value gives
/// null, an empty list or the fallback.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Members = std::vector<Member>;

    Json() = default;
    Json(std::same_as<bool> auto value) : _value(value) {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) Json(Integer value) : _value(static_cast<std::int64_t>(value)) {}
    Json(double value) : _value(value) {}
    /// Keeps the float's shortest decimal form: 0.1f is written as 0.1.
    Json(float value);
    Json(const char* text) : _value(std::string(text)) {}
    Json(std::string text) : _value(std::move(text)) {}
    Json(Array items) : _value(std::move(items)) {}
    Json(Members members) : _value(std::move(members)) {}

    /// Throws `JsonError`, with line and column, for malformed or absurdly deep text.
    static Json Parse(std::string_view text);
    /// On one line, unless an indent is given.
    std::string Dump(int indent = -1) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Members>(_value); }

    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    const std::string& AsString() const;
    const Array& Items() const;
    const Members& Entries() const;

    const Json* Find(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;

    /// The value under a key, added as null when absent. Turns this into an object if it is none.
    Json& Slot(std::string_view key);
    void Set(std::string_view key, Json value) { Slot(key) = std::move(value); }
    void Remove(std::string_view key);
    /// Turns this into an array if it is none.
    void Append(Json item);

    /// Numbers compare by value, and objects in key order.
    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> _value;
};

}  // namespace Engine
