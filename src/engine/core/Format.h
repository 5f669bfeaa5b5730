#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// Texts for the player, from patterns that content can hold. No locale affects them, and halves round away from zero.
namespace Engine {

/// A number or a text, for the length of one call.
class FormatValue {
public:
    FormatValue(std::integral auto number) : _value(static_cast<std::int64_t>(number)) {}
    FormatValue(float number) : _value(number) {}
    FormatValue(double number) : _value(number) {}
    FormatValue(const std::convertible_to<std::string_view> auto& text) : _value(std::string_view(text)) {}

    std::string ToText(std::string_view style) const;

private:
    std::variant<std::int64_t, float, double, std::string_view> _value;
};

/// A number in one of these styles:
///
///     ""      1234.5     up to 7 significant digits of a float, 15 of a double
///     "D6"    001235     whole, with at least that many digits
///     "F2"    1234.50    that many decimals
///     "N0"    1,235      likewise, in groups
///     "P0"    123,450%   likewise, as a percentage
///     "00.#"  1234.5     a picture: "0" is a digit, "#" an optional one, "," groups, "%" scales, the rest is kept
inline std::string FormatNumber(FormatValue number, std::string_view style = {}) {
    return number.ToText(style);
}

std::string FormatList(std::string_view pattern, std::span<const FormatValue> values);

/// Fills each `{index}`, `{index:style}` or `{index,width:style}`. "{{" and "}}" are braces, and a placeholder that has
/// no value stays as it is.
template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    return FormatList(pattern, std::array<FormatValue, sizeof...(Values)>{FormatValue(values)...});
}

}  // namespace Engine
