#pragma once

#include <array>
#include <string_view>

namespace GameText {

/// What bots call themselves: all different, and at most 16 characters each.
extern const std::array<std::string_view, 118> RandomNames;

}  // namespace GameText
