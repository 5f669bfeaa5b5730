/*
 * Registers the fields of a text style under the names that content files use for them; a field
 * added to the struct stays out of reach of content until it gets a line here as well.
 */
#include "engine/canvas/text/TextStyle.h"

namespace Engine {

void TextStyle::Describe(Type<TextStyle>& type) {
    type.Field("weight", &TextStyle::weight)
        .Field("size", &TextStyle::size)
        .Field("minSize", &TextStyle::minSize)
        .Field("color", &TextStyle::color)
        .Field("shadow", &TextStyle::shadow)
        .Field("align", &TextStyle::align)
        .Field("verticalAlign", &TextStyle::verticalAlign)
        .Field("overflow", &TextStyle::overflow)
        .Field("wrap", &TextStyle::wrap)
        .Field("rich", &TextStyle::rich)
        .Field("capitals", &TextStyle::capitals)
        .Field("letterSpacing", &TextStyle::letterSpacing)
        .Field("lineHeight", &TextStyle::lineHeight);
}

}  // namespace Engine
