/*
 * Picks a random index by weight, reads loosely typed JSON fields, and compares and hashes text
 * regardless of case.
 */
#include "framework/core/utilities/Collections.h"

#include <numeric>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

using namespace Engine;

namespace QMFramework {

int ArrayExtension::SampleIndex(std::span<const float> probailities) {
    const float sum = std::accumulate(probailities.begin(), probailities.end(), 0.0f);
    if (sum == 0) return -1;

    // The weights need not add up to 1. With {1, 0, 3} a draw of 2.5 drops to 1.5, passes the 0
    // and picks index 2.
    float draw = Random::Range(0.0f, sum);
    for (int index = 0; index < std::ssize(probailities); ++index) {
        if (draw < probailities[index]) return index;
        draw -= probailities[index];
    }
    // Rounding in the subtractions can let the draw outlast the weights, so callers must expect -1
    // here too.
    return -1;
}

int DictionaryExtension::FetchInt(const Json& dictionary, std::string_view key, int defaultValue) {
    // Going through text lets the string "12" read like the number 12.
    return Strings::ParseInt(FetchString(dictionary, key)).value_or(defaultValue);
}

std::string DictionaryExtension::FetchString(const Json& dictionary, std::string_view key,
                                             std::string_view defaultValue) {
    const Json& value = dictionary[key];
    if (value.IsNull()) return std::string(defaultValue);
    // Returned directly because Dump would put the text in quotes.
    if (value.IsString()) return value.AsString();
    return value.IsNumber() && !value.IsInteger() ? FormatNumber(value.AsDouble()) : value.Dump();
}

const StringOrdinalIgnoreCaseComparer StringOrdinalIgnoreCaseComparer::Default;

bool StringOrdinalIgnoreCaseComparer::Equals(std::string_view x, std::string_view y) const {
    return Strings::EqualsIgnoringCase(x, y);
}

std::size_t StringOrdinalIgnoreCaseComparer::GetHashCode(std::string_view text) const {
    // Texts that Equals matches must share a hash, hence the lower case.
    return std::hash<std::string>()(Strings::ToLower(text));
}

}  // namespace QMFramework
