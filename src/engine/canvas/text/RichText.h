#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Sprite;

/// Text with tags, whose names and values are read without regard to case:
///
///     <color=#FFCA3C>..</color>   also #RRGGBBAA or a name of the palette; an unknown colour changes nothing
///     <size=24>..</size>          also a percentage of the size around it
///     <sprite="Sheet" name="de">  or index=2; one that does not exist shows nothing
///     <lt>                        the character "<"
///
/// Whatever is none of these is shown as it stands.
namespace RichText {

/// A character or an inline sprite, with what the tags around it ask for.
struct Symbol {
    char32_t character = 0;
    Ref<Sprite> sprite;
    float size = 0;
    std::optional<Color> color;
    std::size_t offset = 0;  ///< Of its first byte in the text.
};

/// Makes outside text, such as a player's name, safe to put among tags.
std::string Escape(std::string_view text);
/// What a reader sees of it, without tags and sprites.
std::string Strip(std::string_view text);

/// `size` holds outside any size tag.
std::vector<Symbol> Parse(std::string_view text, float size);
/// With tags shown rather than obeyed.
std::vector<Symbol> ParsePlain(std::string_view text, float size);

}  // namespace RichText
}  // namespace Engine
