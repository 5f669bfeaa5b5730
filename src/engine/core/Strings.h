#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Text operations that no locale affects. Only ASCII letters have a case.
namespace Engine::Strings {

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// A decimal number that fits, with an optional sign and white space around it.
std::optional<int> ParseInt(std::string_view text);

}  // namespace Engine::Strings
