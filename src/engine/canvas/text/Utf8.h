#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

constexpr char32_t Replacement = U'\uFFFD';

/// Takes the first character off a text that is not empty. A malformed byte is taken alone and gives `Replacement`.
char32_t TakeFirst(std::string_view& text);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

/// The capital of a Latin, Greek or Cyrillic letter; any other character as it is.
char32_t ToUpper(char32_t character);
/// With A to Z in lower case, for names that are compared without regard to case.
std::string FoldCase(std::string_view text);

}  // namespace Engine::Utf8
