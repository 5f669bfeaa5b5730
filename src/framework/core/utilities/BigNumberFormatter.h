#pragma once

#include <cstdint>
#include <string>

namespace QMFramework {

/// Numbers of up to six digits with a suffix: "999,999", "1,235K".
namespace BigNumberFormatter {

/// Drops the digits that do not show.
std::string Format(int value);
/// Rounds them.
std::string Format(std::int64_t value);

}  // namespace BigNumberFormatter

namespace IntFormattingExtension {

inline std::string FormattedString(int value) {
    return BigNumberFormatter::Format(value);
}
/// Empty for 0. Throws `std::out_of_range` below that and above 3999.
std::string ToRoman(int number);

}  // namespace IntFormattingExtension

namespace LongFormattingExtension {

inline std::string FormattedString(std::int64_t value) {
    return BigNumberFormatter::Format(value);
}

struct ScaledNumber {
    double result = 0, multiplier = 1;
};

/// Splits a number above a million into at most six digits and a multiplier of at least 1000.
ScaledNumber GetFourToSixDigitsNumber(double value);
// These round those digits.
std::int64_t CeilingToSix(double value);
std::int64_t RoundToSix(double value);

}  // namespace LongFormattingExtension
}  // namespace QMFramework
