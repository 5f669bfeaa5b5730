/*
 * Checks number styles, placeholder filling and strict integer parsing, mainly at rounding ties,
 * limits and faulty input.
 */
#include "engine/core/Format.h"

#include "engine/core/Strings.h"
#include "support/Testing.h"

using namespace Engine;

TEST(Format, WritesNumbersInEachStyle) {
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. Rounding goes by the decimal
    // digits as written: 2.675 becomes 2.68 although the stored double is slightly less. A result
    // of zero loses its minus sign.
    const struct {
        FormatValue number;
        const char *style, *expected;
    } cases[] = {{0.1f, "", "0.1"},
                 {0.1 + 0.2, "", "0.3"},
                 {-0.0, "", "0"},
                 {1e21, "", "1E+21"},
                 {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
                 {999999.5, "N0", "1,000,000"},
                 {100, "N0", "100"},
                 {2.5f, "0", "3"},
                 {-2.5, "F0", "-3"},
                 {2.675, "F2", "2.68"},
                 {-0.04f, "0.0", "0.0"},
                 {0.05, "F1", "0.1"},
                 {0.0005, "F2", "0.00"},
                 {-7, "D2", "-07"},
                 {0.125f, "P0", "13%"},
                 {0, "P0", "0%"},
                 {3.0f, "0.#", "3"},
                 {5, "00", "05"},
                 {1234.56, "x#,##0.0 m", "x1,234.6 m"},
                 {NAN, "N0", "NaN"}};
    for (const auto& [number, style, expected] : cases) EXPECT_EQ(FormatNumber(number, style), expected) << style;
}

TEST(Format, FillsPlaceholdersAndLeavesFaultyOnes) {
    EXPECT_EQ(Format("{1}: {0:N0}{1}", 1500, std::string("K")), "K: 1,500K");
    EXPECT_EQ(Format("{{{0}}} [{0,3}] [{0,-3:D2}]", 7), "{7} [  7] [07 ]");
    // Inserted text is not scanned again, and placeholders without a matching argument stay as
    // they are.
    EXPECT_EQ(Format("{0} {1} {name} {", "{0}"), "{0} {1} {name} {");
    EXPECT_EQ(Format("{0}"), "{0}");
}

TEST(Strings, ParsesOnlyWholeNumbersThatFit) {
    EXPECT_EQ(Strings::ParseInt(" +12\n"), 12);
    EXPECT_EQ(Strings::ParseInt("-2147483648"), INT_MIN);
    // The last case is one more than INT_MAX.
    for (const char* bad : {"", " ", "12a", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(Strings::ParseInt(bad)) << bad;
}
