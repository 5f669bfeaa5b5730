/*
 * Converts between JSON text and a tree of values, with an nlohmann document as the temporary form
 * both ways: Parse copies a document into Json values, and Dump copies them back before writing.
 * Reads test the held kind first and give a fallback or a shared empty value on a mismatch, so
 * lookups can be chained unchecked. Slot and Append instead replace a value of the wrong kind.
 */
#include "engine/core/Json.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace Engine {
namespace {

using Document = nlohmann::ordered_json;

constexpr int MaxDepth = 100;

Json FromDocument(const Document& value) {
    if (value.is_boolean()) return value.get<bool>();
    // Must precede the integer test, which accepts unsigned numbers too: 9223372036854775808 does
    // not fit an int64 and becomes a double.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX) return value.get<double>();
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return value.get<std::string>();
    if (value.is_array()) {
        Json::Array items;
        items.reserve(value.size());
        for (const Document& item : value) items.push_back(FromDocument(item));
        return items;
    }
    if (value.is_object()) {
        Json::Members members;
        for (const auto& member : value.items()) members.emplace_back(member.key(), FromDocument(member.value()));
        return members;
    }
    return {};
}

Document ToDocument(const Json& value) {
    if (value.IsBool()) return value.AsBool();
    // IsNumber also holds for integers, so this goes first: 5 is written as 5, not 5.0.
    if (value.IsInteger()) return value.AsInt64();
    if (value.IsNumber()) return value.AsDouble();
    if (value.IsString()) return value.AsString();

    // Null comes this way too and stays null. Items and Entries are empty for any other kind, so
    // at most one loop does anything.
    Document nested = value.IsArray() ? Document::array() : value.IsObject() ? Document::object() : Document();
    for (const Json& item : value.Items()) nested.push_back(ToDocument(item));
    for (const auto& [key, member] : value.Entries()) nested[key] = ToDocument(member);
    return nested;
}

template <class T, class Variant>
const T& HeldOrEmpty(const Variant& variant) {
    static const T empty{};
    const T* held = std::get_if<T>(&variant);
    return held ? *held : empty;
}

const Json& Null() {
    static const Json null;
    return null;
}

}  // namespace

Json::Json(float value) {
    // Widening 0.1f directly would give 0.10000000149011612; going through its shortest text,
    // "0.1", gives the double nearest to 0.1.
    const std::string shortest = fmt::to_string(value);
    double widened = value;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), widened);
    _value = widened;
}

Json Json::Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        // Stops the parse itself, so FromDocument, which recurses once per level, never meets a
        // deeper document. A JsonError is no Document::exception and passes the catch below
        // unchanged.
        if (depth > MaxDepth) throw JsonError("nested too deeply");
        return true;
    };
    try {
        return FromDocument(Document::parse(text, limitDepth));
    } catch (const Document::exception& failure) {
        const std::string_view message = failure.what();
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }
}

std::string Json::Dump(int indent) const {
    // Invalid UTF-8 in a string is written as the replacement character, where the default handler
    // would throw.
    return ToDocument(*this).dump(indent, ' ', false, Document::error_handler_t::replace);
}

bool Json::AsBool(bool fallback) const {
    return IsBool() ? std::get<bool>(_value) : fallback;
}

int Json::AsInt(int fallback) const {
    return Math::Saturate(AsInt64(fallback));
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
    if (IsInteger()) return std::get<std::int64_t>(_value);
    return IsNumber() ? Math::ToInt64(AsDouble()) : fallback;
}

float Json::AsFloat(float fallback) const {
    using Limits = std::numeric_limits<float>;
    // Casting a double beyond float's range is undefined, so 1e300 becomes the largest float. NaN
    // passes through.
    return IsNumber() ? static_cast<float>(Math::Clamp(AsDouble(), Limits::lowest(), Limits::max())) : fallback;
}

double Json::AsDouble(double fallback) const {
    if (IsInteger()) return static_cast<double>(AsInt64());
    return IsNumber() ? std::get<double>(_value) : fallback;
}

const std::string& Json::AsString() const {
    return HeldOrEmpty<std::string>(_value);
}

const Json::Array& Json::Items() const {
    return HeldOrEmpty<Array>(_value);
}

const Json::Members& Json::Entries() const {
    return HeldOrEmpty<Members>(_value);
}

// Tells an absent key (nullptr) from one that holds null, which operator[] does not. The pointer
// lasts only until the members change.
const Json* Json::Find(std::string_view key) const {
    for (const auto& [name, value] : Entries()) {
        if (name == key) return &value;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* value = Find(key);
    return value ? *value : Null();
}

const Json& Json::operator[](std::size_t index) const {
    return index < Items().size() ? Items()[index] : Null();
}

// The reference is into a vector, so adding or removing a member can invalidate it.
Json& Json::Slot(std::string_view key) {
    if (!IsObject()) _value = Members();

    Members& members = std::get<Members>(_value);
    const auto found = std::ranges::find(members, key, &Member::first);
    return found != members.end() ? found->second : members.emplace_back(key, Json()).second;
}

void Json::Remove(std::string_view key) {
    if (IsObject())
        std::erase_if(std::get<Members>(_value), [key](const Member& member) { return member.first == key; });
}

void Json::Append(Json item) {
    if (!IsArray()) _value = Array();
    std::get<Array>(_value).push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
    // Only a mixed pair is compared as doubles, so 1 equals 1.0; two integers are compared
    // exactly.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
    return _value == other._value;
}

}  // namespace Engine
