/*
 * Checks the text and rounding helpers for large numbers, Roman numerals and remaining time
 * against tables of inputs and expected results. The tests share no state, so a table can grow by
 * a row without touching the others. Many rows sit where a result changes form, such as the step
 * from six digits to seven.
 */
#include "framework/core/utilities/BigNumberFormatter.h"
#include "framework/core/utilities/TimeSpanExtensions.h"
#include "support/Testing.h"

using namespace Engine;
using namespace QMFramework;

TEST(BigNumbers, TheShortFormDropsDigitsAndTheLongFormRounds) {
    // The suffix starts at seven digits: 1,234,567 is 1,234.567 thousands, which the int version
    // cuts to 1,234K and the 64-bit one rounds to 1,235K.
    const struct {
        int value;
        const char *dropped, *rounded;
    } cases[] = {{999'999, "999,999", "999,999"},
                 {1'000'000, "1,000K", "1,000K"},
                 {1'234'567, "1,234K", "1,235K"},
                 {INT_MAX, "2,147M", "2,147M"},
                 {-2'000'000, "-2,000,000", "-2,000,000"}};
    for (const auto& [value, dropped, rounded] : cases) {
        EXPECT_EQ(IntFormattingExtension::FormattedString(value), dropped);
        EXPECT_EQ(LongFormattingExtension::FormattedString(value), rounded);
    }
    EXPECT_EQ(LongFormattingExtension::FormattedString(INT64_MAX), "9,223Qa");
}

TEST(BigNumbers, RoundToSixDigitsAndAlwaysEnd) {
    // An eight-digit value keeps whole thousands, and the tie at 12,344.5 thousand rounds to the
    // even 12,344. Values too large for 64 bits stop at INT64_MAX.
    const struct {
        double value;
        std::int64_t ceiling, rounded;
    } cases[] = {{12'345'678, 12'346'000, 12'346'000}, {12'344'500, 12'345'000, 12'344'000},
                 {999'999.2, 1'000'000, 999'999},      {1e300, INT64_MAX, INT64_MAX},
                 {INFINITY, INT64_MAX, INT64_MAX},     {NAN, 0, 0}};
    for (const auto& [value, ceiling, rounded] : cases) {
        EXPECT_EQ(LongFormattingExtension::CeilingToSix(value), ceiling) << value;
        EXPECT_EQ(LongFormattingExtension::RoundToSix(value), rounded) << value;
    }
}

TEST(BigNumbers, RomanNumeralsRunFromNothingTo3999) {
    for (const auto& [number, text] : {std::pair(0, ""), {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}})
        EXPECT_EQ(IntFormattingExtension::ToRoman(number), text);
    for (const int number : {-1, 4000}) EXPECT_THROW(IntFormattingExtension::ToRoman(number), std::out_of_range);
}

TEST(Countdowns, ShowASecondUntilItHasRunOut) {
    // A started second counts as a whole one, so 59.2 becomes 60 and shows as a minute. 7205 is 2
    // h 0 min 5 s, and the words leave out the empty minutes.
    const struct {
        double seconds;
        const char *words, *clock;
    } cases[] = {{0, "0 s", "00:00:00"},
                 {0.001, "1 s", "00:00:01"},
                 {59.2, "1 :  00 ", "00:01:00"},
                 {200, "3 : 20 ", "00:03:20"},
                 {3723.5, "1 : 2 : 4s", "01:02:04"},
                 {7205, "2 : 5s", "02:00:05"},
                 {86'460, "1 : 1 : ", "1 : 1 : 1s"}};
    for (const auto& [seconds, words, clock] : cases) {
        EXPECT_EQ(TimeSpanExtensions::FormatTimeSpan(TimeSpan::FromSeconds(seconds)), words);
        EXPECT_EQ(TimeSpanExtensions::FormatTimeSpan2(TimeSpan::FromSeconds(seconds)), clock);
    }
}
