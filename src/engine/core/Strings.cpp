/*
 * Trims, maps case and parses integers over plain bytes, so the bytes of non-ASCII UTF-8 letters
 * pass through unchanged.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <charconv>

namespace Engine::Strings {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

char Upper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

std::string Mapped(std::string_view text, char (*map)(char)) {
    std::string mapped(text);
    std::ranges::transform(mapped, mapped.begin(), map);
    return mapped;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos) return {};
    // The result views the caller's text and must not outlive it. For " ab " the first is 1 and
    // the last is 2, so the length is 2.
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
    return Mapped(text, Lower);
}

std::string ToUpper(std::string_view text) {
    return Mapped(text, Upper);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    // `std::from_chars` takes a minus but no plus. "+5" becomes "5", while "+-5" keeps its plus
    // and so fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    int value = 0;
    const auto [end, failure] = std::from_chars(text.begin(), text.end(), value);
    // Text left over, as in "12x", is refused just like empty text or a number too large for an
    // int.
    if (failure != std::errc() || end != text.end()) return std::nullopt;
    return value;
}

}  // namespace Engine::Strings
