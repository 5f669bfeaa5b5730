#include "engine/core/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Strings.h"

namespace Engine {
namespace {

constexpr int FloatDigits = 7, DoubleDigits = 15;
constexpr int MaxPrecision = 99, MaxWidth = 999;
constexpr auto None = std::string_view::npos;

struct Layout {
    int wholeDigits = 1;
    int minDecimals = 0, maxDecimals = 0;
    bool grouped = false, percent = false;
    std::string_view prefix, suffix;
};

/// A number as the digits that a reader would see, so that 2.675 rounds up although its binary form lies just below.
class Decimal {
public:
    explicit Decimal(std::int64_t number) : _negative(number < 0), _digits(fmt::to_string(number)) {
        if (_negative) _digits.erase(0, 1);
        _point = Size();
    }

    Decimal(double number, int significantDigits) : _negative(number < 0) {
        const std::string scientific = fmt::format("{:.{}e}", std::abs(number), significantDigits - 1);
        const std::size_t exponent = scientific.find('e');
        _digits = scientific.substr(0, exponent).erase(1, 1);
        _point = std::stoi(scientific.substr(exponent + 1)) + 1;
    }

    std::string Write(const Layout& layout) {
        if (layout.percent) _point += 2;
        RoundTo(layout.maxDecimals);

        const bool showsSign = _negative && _digits.find_first_not_of('0') != None;
        return fmt::format("{}{}{}{}{}", showsSign ? "-" : "", layout.prefix, Whole(layout), Fraction(layout),
                           layout.suffix);
    }

private:
    int Size() const { return static_cast<int>(_digits.size()); }
    char At(int index) const { return index >= 0 && index < Size() ? _digits[index] : '0'; }

    void RoundTo(int decimals) {
        int last = _point + decimals - 1;
        const bool roundsUp = At(last + 1) >= '5';
        _digits.resize(std::max(last + 1, 0), '0');
        if (!roundsUp) return;

        while (At(last) == '9') _digits[last--] = '0';
        if (last >= 0) {
            ++_digits[last];
        } else {
            _digits.insert(0, "1");
            ++_point;
        }
    }

    std::string Whole(const Layout& layout) const {
        std::string text;
        for (int place = std::max(_point, layout.wholeDigits); place > 0; --place) {
            const char digit = At(_point - place);
            if (text.empty() && digit == '0' && place > layout.wholeDigits) continue;

            text += digit;
            if (layout.grouped && place > 1 && place % 3 == 1) text += ',';
        }
        return text;
    }

    std::string Fraction(const Layout& layout) const {
        int count = layout.maxDecimals;
        while (count > layout.minDecimals && At(_point + count - 1) == '0') --count;

        std::string text = count > 0 ? "." : "";
        for (int place = 0; place < count; ++place) text += At(_point + place);
        return text;
    }

    bool _negative;
    std::string _digits;
    int _point = 0;  ///< How many of the digits stand before the point; it may lie outside them.
};

std::optional<Layout> StandardLayout(std::string_view style) {
    const char letter = Strings::ToUpper(style).front();
    const std::optional<int> precision = style.size() > 1 ? Strings::ParseInt(style.substr(1)) : letter == 'D' ? 1 : 2;
    if (!precision || *precision < 0 || *precision > MaxPrecision) return std::nullopt;

    switch (letter) {
        case 'D': return Layout{.wholeDigits = std::max(*precision, 1)};
        case 'F': return Layout{1, *precision, *precision};
        case 'N': return Layout{1, *precision, *precision, true};
        case 'P': return Layout{1, *precision, *precision, true, true, "", "%"};
        default: return std::nullopt;
    }
}

std::optional<Layout> PictureLayout(std::string_view style) {
    const std::size_t first = style.find_first_of("0#."), last = style.find_last_of("0#");
    if (last == None) return std::nullopt;

    const std::string_view picture = style.substr(first, last - first + 1);
    const std::string_view whole = picture.substr(0, picture.find('.')), fraction = picture.substr(whole.size());
    const auto count = [](std::string_view text, char mark) {
        return static_cast<int>(std::ranges::count(text, mark));
    };
    return Layout{.wholeDigits = count(whole, '0'),
                  .minDecimals = count(fraction, '0'),
                  .maxDecimals = count(fraction, '0') + count(fraction, '#'),
                  .grouped = count(whole, ',') > 0,
                  .percent = count(style, '%') > 0,
                  .prefix = style.substr(0, first),
                  .suffix = style.substr(last + 1)};
}

std::optional<Layout> LayoutOf(std::string_view style) {
    if (style.empty()) return std::nullopt;

    const std::optional<Layout> standard = StandardLayout(style);
    return standard ? standard : PictureLayout(style);
}

std::string RealText(double number, int significantDigits, const std::optional<Layout>& layout) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    if (layout) return Decimal(number, significantDigits).Write(*layout);
    return number == 0 ? "0" : fmt::format("{:.{}G}", number, significantDigits);
}

/// Cuts off and returns what follows the first `mark`.
std::string_view TakeAfter(std::string_view& text, char mark) {
    const std::size_t at = text.find(mark);
    if (at == None) return {};

    const std::string_view rest = text.substr(at + 1);
    text = text.substr(0, at);
    return rest;
}

std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatValue> values) {
    const std::string_view style = TakeAfter(placeholder, ':');
    const int width = std::clamp(Strings::ParseInt(TakeAfter(placeholder, ',')).value_or(0), -MaxWidth, MaxWidth);
    const int index = Strings::ParseInt(placeholder).value_or(-1);
    if (index < 0 || index >= std::ssize(values)) return std::nullopt;

    const std::string text = values[index].ToText(style);
    return width < 0 ? fmt::format("{:<{}}", text, -width) : fmt::format("{:>{}}", text, width);
}

}  // namespace

std::string FormatValue::ToText(std::string_view style) const {
    if (const auto* text = std::get_if<std::string_view>(&_value)) return std::string(*text);

    const std::optional<Layout> layout = LayoutOf(style);
    if (const auto* single = std::get_if<float>(&_value)) return RealText(*single, FloatDigits, layout);
    if (const auto* real = std::get_if<double>(&_value)) return RealText(*real, DoubleDigits, layout);
    return Decimal(std::get<std::int64_t>(_value)).Write(layout.value_or(Layout()));
}

std::string FormatList(std::string_view pattern, std::span<const FormatValue> values) {
    std::string text;
    while (!pattern.empty()) {
        const bool isEscape = pattern.starts_with("{{") || pattern.starts_with("}}");
        const std::size_t close = !isEscape && pattern.front() == '{' ? pattern.find('}') : None;
        if (const auto filled = close == None ? std::nullopt : Fill(pattern.substr(1, close - 1), values)) {
            text += *filled;
            pattern.remove_prefix(close + 1);
        } else {
            text += pattern.front();
            pattern.remove_prefix(isEscape ? 2 : 1);
        }
    }
    return text;
}

}  // namespace Engine
