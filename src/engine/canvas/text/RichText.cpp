/*
 * Turns tagged or plain text into a flat list of symbols, each carrying the size, colour and byte
 * offset in force where it stood. Parser eats the text from the front: TakeTag tries to obey a
 * tag, and if it refuses, the next character is added as it is. Open tags live on two stacks whose
 * bottom entries are the defaults, and Add copies the tops into the symbol.
 */
#include "engine/canvas/text/RichText.h"

#include <charconv>

#include "engine/canvas/SpriteSheet.h"
#include "engine/canvas/text/Utf8.h"
#include "engine/content/Content.h"

namespace Engine::RichText {
namespace {

constexpr std::size_t LongestTag = 128;
constexpr float SmallestSize = 1, LargestSize = 256;

template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base...);
    // The whole text must be used up, so "12px" gives nothing.
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) text = Content::Table("palette")[text].AsString();
    if (text.size() != 7 && text.size() != 9) return std::nullopt;

    const std::optional<unsigned> bits = ParseNumber<unsigned>(text.substr(1), 16);
    if (!bits) return std::nullopt;
    // "#FF000080" splits into FF0000 and 0x80, an alpha of 128 / 255.
    return text.size() == 7 ? Color::Hex(*bits) : Color::Hex(*bits >> 8, static_cast<float>(*bits & 0xFF) / 255);
}

struct Attribute {
    std::string_view name, value;
};

/// Takes `name`, `name=value` or `name="value"`, and the blanks after it, off the inside of a tag.
Attribute TakeAttribute(std::string_view& tag) {
    const auto takeUntil = [&tag](std::string_view stops) {
        const std::string_view taken = tag.substr(0, tag.find_first_of(stops));
        tag.remove_prefix(taken.size());
        return taken;
    };
    const auto skip = [&tag](std::string_view prefix) {
        const bool found = tag.starts_with(prefix);
        if (found) tag.remove_prefix(prefix.size());
        return found;
    };

    Attribute attribute{takeUntil("= ")};
    // After an opening quote only another quote ends the value, so a quoted one can hold blanks.
    if (skip("=")) attribute.value = takeUntil(skip("\"") ? "\"" : " ");
    skip("\"");
    while (skip(" ")) continue;
    return attribute;
}

Sprite* FindSprite(std::string_view sheetName, const Attribute& choice) {
    SpriteSheet* sheet = SpriteSheet::Named(sheetName);
    if (!sheet) return nullptr;

    return choice.name == "name" ? sheet->Find(choice.value) : sheet->At(ParseNumber<int>(choice.value).value_or(-1));
}

class Parser {
public:
    Parser(std::string_view text, float size) : _length(text.size()), _rest(text), _sizes{size} {}

    std::vector<Symbol> Run(bool obeyTags) && {
        // A symbol stands for at least one byte of text, so the byte count is room enough.
        _symbols.reserve(_length);
        while (!_rest.empty()) {
            _offset = _length - _rest.size();
            if (!obeyTags || !TakeTag()) Add(Utf8::TakeFirst(_rest));
        }
        return std::move(_symbols);
    }

private:
    bool TakeTag() {
        if (!_rest.starts_with('<')) return false;

        // A second "<" before the ">" makes the first one ordinary text: in "a < b<lt>" only the
        // later one opens a tag.
        const std::size_t end = _rest.substr(0, LongestTag).find_first_of("<>", 1);
        if (end == std::string_view::npos || _rest[end] != '>') return false;
        if (!Obey(Utf8::FoldCase(_rest.substr(1, end - 1)))) return false;

        _rest.remove_prefix(end + 1);
        return true;
    }

    bool Obey(std::string_view tag) {
        const auto [name, value] = TakeAttribute(tag);
        if (name == "color" && !value.empty()) {
            const std::optional<Color> color = ParseColor(value);
            // An unreadable colour repeats the current one, so that its closing tag has an entry
            // of its own to take off.
            _colors.push_back(color ? color : _colors.back());
        } else if (name == "size" && !value.empty()) {
            _sizes.push_back(ParseSize(value));
        } else if (name == "/color") {
            // The default at the bottom stays, and a surplus closing tag vanishes without effect.
            if (_colors.size() > 1) _colors.pop_back();
        } else if (name == "/size") {
            if (_sizes.size() > 1) _sizes.pop_back();
        } else if (name == "sprite" && !value.empty()) {
            // The tag counts as obeyed even when no sprite is found, or it would appear as text.
            if (Sprite* sprite = FindSprite(value, TakeAttribute(tag))) Add(0, sprite);
        } else if (name == "lt") {
            Add(U'<');
        } else {
            return false;
        }
        return true;
    }

    float ParseSize(std::string_view text) const {
        const bool relative = text.ends_with('%');
        const std::optional<float> number = ParseNumber<float>(text.substr(0, text.size() - relative));
        // from_chars also reads "inf" and "nan", which must not reach the stack.
        if (!number || !std::isfinite(*number)) return _sizes.back();

        // Percentages build on the enclosing size: 50% within 24 gives 12, and 50% within that
        // gives 6.
        return Math::Clamp(relative ? _sizes.back() * *number / 100 : *number, SmallestSize, LargestSize);
    }

    void Add(char32_t character, Sprite* sprite = nullptr) {
        _symbols.push_back({character, sprite, _sizes.back(), _colors.back(), _offset});
    }

    std::size_t _length;
    std::string_view _rest;
    std::size_t _offset = 0;
    std::vector<float> _sizes;
    std::vector<std::optional<Color>> _colors{std::nullopt};
    std::vector<Symbol> _symbols;
};

}  // namespace

std::string Escape(std::string_view text) {
    std::string escaped;
    // The view points at the byte inside `text`, so `byte` has to be a reference and not a copy.
    for (const char& byte : text) escaped += byte == '<' ? "<lt>" : std::string_view(&byte, 1);
    return escaped;
}

std::string Strip(std::string_view text) {
    std::u32string characters;
    for (const Symbol& symbol : Parse(text, SmallestSize)) {
        if (!symbol.sprite) characters += symbol.character;
    }
    return Utf8::Encode(characters);
}

std::vector<Symbol> Parse(std::string_view text, float size) {
    return Parser(text, size).Run(true);
}

std::vector<Symbol> ParsePlain(std::string_view text, float size) {
    return Parser(text, size).Run(false);
}

}  // namespace Engine::RichText
