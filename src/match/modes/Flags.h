#pragma once

#include <string>

namespace Engine {
class Sprite;
class SpriteSheet;
}  // namespace Engine

/// Country flags by two-letter code.
namespace Flags {

/// Null when the sheet is missing.
Engine::SpriteSheet* DictFlags();
/// Null for an empty or unknown code. Case does not matter.
Engine::Sprite* Get(std::string_view countryCode);
std::string GetRandomCountryCode();

}  // namespace Flags
