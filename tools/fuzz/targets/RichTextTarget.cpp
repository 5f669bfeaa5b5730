#include "FuzzTargets.h"
#include "engine/canvas/text/RichText.h"
#include "engine/canvas/text/Utf8.h"

using namespace Engine;

void Fuzz::RichText(Input input) {
    const std::string text = Bytes(input).Rest();
    constexpr float Size = 24;
    for (const RichText::Symbol& symbol : RichText::Parse(text, Size))
        Check(symbol.offset < text.size() && symbol.size >= 1 && symbol.size <= 256, "a symbol is in the text");
    Check(RichText::ParsePlain(text, Size).size() <= text.size(), "shown plainly, a symbol is a character");
    // A player's name goes among tags escaped, and must read as it was, malformed bytes aside.
    Check(RichText::Strip(RichText::Escape(text)) == Utf8::Encode(Utf8::Decode(text)), "escaped text reads as it was");
}
