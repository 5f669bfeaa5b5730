#pragma once

#include <span>

#include "engine/core/Json.h"
#include "engine/core/Random.h"

namespace QMFramework {

namespace ArrayExtension {

/// A random entry, or an empty value, without a draw, from an empty list.
template <class List>
typename List::value_type Sample(const List& list) {
    return Engine::Random::Pick(list);
}

/// An index drawn by weight. It is -1 when the weights sum to 0, or the draw lands on their very sum.
int SampleIndex(std::span<const float> probailities);

}  // namespace ArrayExtension

/// Reads from a JSON object by the text form of its values, so 7 and "7" are alike.
namespace DictionaryExtension {

int FetchInt(const Engine::Json& dictionary, std::string_view key, int defaultValue = 0);
std::string FetchString(const Engine::Json& dictionary, std::string_view key, std::string_view defaultValue = {});

}  // namespace DictionaryExtension

/// Hash and equality in one, for an unordered container whose keys ignore letter case.
struct StringOrdinalIgnoreCaseComparer {
    static const StringOrdinalIgnoreCaseComparer Default;

    bool Equals(std::string_view x, std::string_view y) const;
    std::size_t GetHashCode(std::string_view text) const;

    bool operator()(std::string_view x, std::string_view y) const { return Equals(x, y); }
    std::size_t operator()(std::string_view text) const { return GetHashCode(text); }
};

}  // namespace QMFramework
