/*
 * Shortens large numbers for display, writes Roman numerals, and rounds large numbers to their
 * leading digits.
 */
#include "framework/core/utilities/BigNumberFormatter.h"

#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Math.h"

namespace QMFramework {
namespace {

constexpr int Million = 1'000'000;
constexpr std::string_view Suffixes[] = {"", "K", "M", "B", "T", "Qa", "Qi", "Sx"};
// Must run from largest to smallest, since ToRoman takes each entry as often as it fits: 1994
// gives M, CM, XC, IV.
constexpr std::pair<int, std::string_view> RomanNumerals[] = {
    {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
    {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};

template <class Number>
std::string WithSuffix(Number value) {
    std::size_t index = 0;
    // Integer division drops the remainder, so an int of 1,234,567 gives 1,234K; a double keeps
    // the fraction and is formatted as 1,235K. Scaling stops at the last suffix.
    for (; value >= Million && index + 1 < std::size(Suffixes); ++index) value /= 1000;
    return Engine::Format("{0:N0}{1}", value, Suffixes[index]);
}

}  // namespace

std::string BigNumberFormatter::Format(int value) {
    return WithSuffix(value);
}

std::string BigNumberFormatter::Format(std::int64_t value) {
    return WithSuffix(static_cast<double>(value));
}

std::string IntFormattingExtension::ToRoman(int number) {
    if (number < 0 || number > 3999) throw std::out_of_range("insert value betwheen 1 and 3999");

    std::string text;
    for (const auto& [worth, numeral] : RomanNumerals) {
        for (; number >= worth; number -= worth) text += numeral;
    }
    return text;
}

LongFormattingExtension::ScaledNumber LongFormattingExtension::GetFourToSixDigitsNumber(double value) {
    double multiplier = 1;
    // Once begun, scaling goes on to a multiplier of at least 1000: 1,234,567 becomes 1234.567 and
    // 1000. Infinity never shrinks, so the loop would not end without the finite check.
    while (std::isfinite(value) && (value > Million || (multiplier > 1 && multiplier < 1000))) {
        value /= 10;
        multiplier *= 10;
    }
    return {value, multiplier};
}

std::int64_t LongFormattingExtension::CeilingToSix(double value) {
    const auto [digits, multiplier] = GetFourToSixDigitsNumber(value);
    return Engine::Math::ToInt64(std::ceil(digits) * multiplier);
}

std::int64_t LongFormattingExtension::RoundToSix(double value) {
    const auto [digits, multiplier] = GetFourToSixDigitsNumber(value);
    // In the default rounding mode halves go to the even neighbour: 1,234,500 gives 1,234,000,
    // where CeilingToSix gives 1,235,000.
    return Engine::Math::ToInt64(std::nearbyint(digits) * multiplier);
}

}  // namespace QMFramework
