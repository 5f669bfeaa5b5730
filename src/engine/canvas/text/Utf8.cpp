/*
 * Converts between UTF-8 and code points, and changes the case of letters. Decode calls TakeFirst
 * until the text is used up, and Encode goes the other way. Both rely on the same length table and
 * range check, and put Replacement where something is invalid instead of failing.
 */
#include "engine/canvas/text/Utf8.h"

#include <bit>

namespace Engine::Utf8 {
namespace {

/// The lowest character that needs this many bytes.
constexpr char32_t LowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

}  // namespace

// The leading one bits of the first byte give the length of the sequence: none for ASCII, three
// for 0xE2. Exactly one marks a continuation byte, which cannot start a character.
char32_t TakeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // Goes before any check, so that a malformed text still gets shorter by one byte and the loop
    // in Decode ends.
    text.remove_prefix(1);
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return Replacement;

    // Keeps the payload bits of the lead. For E2 82 AC the mask is 0x0F, and the value grows from
    // 2 to 0x82 to 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return Replacement;
        character = character << 6 | (byte & 0x3F);
    }
    // Refuses a character written with more bytes than it needs, such as C0 80 for zero.
    if (character < LowestOfLength[length] || !IsCharacter(character)) return Replacement;

    text.remove_prefix(length - 1);
    return character;
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeFirst(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters) {
        if (!IsCharacter(character)) character = Replacement;
        int length = 1;
        while (length < 4 && character >= LowestOfLength[length + 1]) ++length;

        // The cast to char keeps the low byte: for three bytes 0xFF00 >> 3 is 0x1FE0, which leaves
        // the mark 0xE0.
        const unsigned mark = length == 1 ? 0 : 0xFF00 >> length;
        text += static_cast<char>(mark | character >> 6 * (length - 1));
        for (int left = length - 2; left >= 0; --left) text += static_cast<char>(0x80 | (character >> 6 * left & 0x3F));
    }
    return text;
}

char32_t ToUpper(char32_t character) {
    const auto within = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    // The gaps between the ranges leave out the division sign and the final sigma, which have no
    // capital 0x20 places before them.
    if (within(U'a', U'z') || within(U'à', U'ö') || within(U'ø', U'þ') || within(U'α', U'ρ') || within(U'σ', U'ω') ||
        within(U'а', U'я')) {
        return character - 0x20;
    }
    if (within(U'ѐ', U'џ')) return character - 0x50;
    // Must come before the alternating blocks, which would turn the dotless i into a dotted
    // capital.
    if (character == U'ı') return U'I';
    // These blocks alternate capital and small, some starting on an even place and some on an odd one.
    if (within(U'Ā', U'ķ') || within(U'Ŋ', U'ŷ')) return character & ~1u;
    // Here the capitals are odd: 0x13A becomes 0x139, and 0x139 stays.
    if (within(U'Ĺ', U'ň') || within(U'Ź', U'ž')) return (character - 1) | 1;
    return character;
}

std::string FoldCase(std::string_view text) {
    std::string folded(text);
    for (char& letter : folded) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return folded;
}

}  // namespace Engine::Utf8
