#pragma once

#include "engine/content/Type.h"
#include "engine/core/Math.h"

namespace Engine {

enum class FontWeight { Medium, Bold, Black };
enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// What becomes of text that does not fit its box.
enum class TextOverflow {
    Spill,
    Ellipsis,
    Shrink,  ///< Down to `minSize`, and then an ellipsis.
};

/// How a text is set. Lengths are in the units of its box.
struct TextStyle {
    static void Describe(Type<TextStyle>& type);

    FontWeight weight = FontWeight::Medium;
    float size = 18;
    float minSize = 14;
    Color color;
    Color shadow = Colors::Clear;  ///< Of a copy just below the text, which keeps it legible over the world.
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    TextOverflow overflow = TextOverflow::Spill;
    bool wrap = false;
    bool rich = true;  ///< Whether tags are obeyed rather than shown.
    bool capitals = false;
    float letterSpacing = 0;   ///< Times the size.
    float lineHeight = 1.25f;  ///< Times the size.

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Engine
