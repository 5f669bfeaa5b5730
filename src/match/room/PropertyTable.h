#pragma once

#include <any>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "match/room/PropertiesKeys.h"

using PropertyKey = std::variant<std::string, std::uint8_t>;
/// The custom properties of a room or a player. An empty value is "none"; texts are stored as `std::string`.
using PropertyTable = std::map<PropertyKey, std::any>;

namespace Extensions {

void Merge(PropertyTable& target, const PropertyTable& addHash);
/// Skips the byte keys.
void MergeStringKey(PropertyTable& target, const PropertyTable& addHash);
void StripKeysWithNullValues(PropertyTable& table);
PropertyTable StripToStringKeys(const PropertyTable& table);

/// Nothing when the key is absent or its value is none. A value of another type is a programming error, and throws.
template <class T>
std::optional<T> GetKeyValue(const PropertyTable& table, const std::string& key) {
    const auto found = table.find(key);
    if (key.empty() || found == table.end() || !found->second.has_value()) return std::nullopt;
    return std::any_cast<T>(found->second);
}

template <class T>
T GetKeyValue(const PropertyTable& table, const std::string& key, T fallback) {
    return GetKeyValue<T>(table, key).value_or(std::move(fallback));
}

/// The items joined by commas, with "null" for a missing one.
std::string ToStringFull(std::span<const std::optional<std::string>> items);

}  // namespace Extensions
