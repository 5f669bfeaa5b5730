/*
 * Combines and filters property tables, where an empty value stays an entry like any other until
 * `StripKeysWithNullValues` drops it.
 */
#include "match/room/PropertyTable.h"

void Extensions::Merge(PropertyTable& target, const PropertyTable& addHash) {
    // The value from `addHash` wins on a shared key, even when it is empty.
    for (const auto& [key, value] : addHash) target[key] = value;
}

void Extensions::MergeStringKey(PropertyTable& target, const PropertyTable& addHash) {
    Merge(target, StripToStringKeys(addHash));
}

void Extensions::StripKeysWithNullValues(PropertyTable& table) {
    std::erase_if(table, [](const auto& entry) { return !entry.second.has_value(); });
}

PropertyTable Extensions::StripToStringKeys(const PropertyTable& table) {
    PropertyTable stripped = table;
    std::erase_if(stripped, [](const auto& entry) { return !std::holds_alternative<std::string>(entry.first); });
    return stripped;
}

std::string Extensions::ToStringFull(std::span<const std::optional<std::string>> items) {
    std::string text;
    // Knows the first item by its address, since texts may repeat: "a", none, "a" gives "a, null,
    // a".
    for (const std::optional<std::string>& item : items)
        text += (&item == items.data() ? "" : ", ") + item.value_or("null");
    return text;
}
