/*
 * Checks number formatting to thirteen significant digits, parsing of number prefixes including
 * full-width forms, their round trip, and the tolerance and rounding helpers.
 */
#include "text/numberText.h"
#include "text/numeric.h"

#include <gtest/gtest.h>

struct FormatCase {
    double value;
    const char* text;
};

TEST(FormatNumber, ThirteenSignificantDigitsHalfAwayFromZero) {
    // 1234567890123.5 already has thirteen integer digits, so .5 rounds away from zero to ...124.
    // 9.9999999999999 carries to 10. 1e-7 prints plainly, while 1e20 and 1.5e-12 take exponent
    // form.
    const FormatCase cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.0, "1"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.3333333333333"},
        {2.0 / 3.0, "0.6666666666667"},
        {-2.0 / 3.0, "-0.6666666666667"},
        {1234567890123.5, "1234567890124"},
        {0.12345678901235, "0.1234567890124"},
        {9.9999999999999, "10"},
        {91929394959.0, "91929394959"},
        {-91929394959.0, "-91929394959"},
        {1e-7, "0.0000001"},
        {12.5, "12.5"},
        {0.000125, "0.000125"},
        {1e20, "1E+20"},
        {1.5e-12, "1.5E-12"},
        {100.0, "100"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value), c.text) << c.value;
}

struct ParseCase {
    const char* text;
    double value;
    std::size_t length;
};

TEST(ParseNumber, LongestPrefixWithFullWidthForms) {
    // Lengths count UTF-8 bytes: "１２．５" is four three-byte characters, so 12 bytes. Leading spaces
    // count too (4 for "  42"), and "1e" stops before an e that has no digits.
    const ParseCase cases[] = {
        {"", 0.0, 0},
        {"abc", 0.0, 0},
        {"3.2.1", 3.2, 3},
        {"１２．５", 12.5, 12},
        {"－３", -3.0, 6},
        {"  42abc", 42.0, 4},
        {"-0", 0.0, 2},
        {".5", 0.5, 2},
        {"5.", 5.0, 2},
        {"1e3", 1000.0, 3},
        {"1e", 1.0, 1},
        {"2E-2x", 0.02, 4},
        {"+7", 7.0, 2},
        {"-", 0.0, 0},
        {".", 0.0, 0},
        {"12欧", 12.0, 2},
    };
    for (const auto& c : cases) {
        auto p = parseNumberPrefix(c.text);
        EXPECT_DOUBLE_EQ(p.value, c.value) << c.text;
        EXPECT_EQ(p.length, c.length) << c.text;
    }
    // parseNumber turns "-0" into positive zero, which EXPECT_DOUBLE_EQ alone would not tell
    // apart.
    EXPECT_FALSE(std::signbit(parseNumber("-0")));
}

TEST(NumberText, RoundTripKeepsThirteenDigits) {
    for (double v : {0.001, 6.0, 1.5, 220.0, 0.45, 3.1415926535, 1e-7, 91929394959.0})
        EXPECT_DOUBLE_EQ(parseNumber(formatNumber(v)), v);
}

TEST(Numeric, ToleranceAndRounding) {
    // Equality holds within 1e-7: a difference of 0.9e-7 passes and 1.1e-7 fails.
    EXPECT_TRUE(nearlyEqual(1.0, 1.0 + 0.9e-7));
    EXPECT_FALSE(nearlyEqual(1.0, 1.0 + 1.1e-7));
    EXPECT_TRUE(lessOrEqualTol(1.0 + 0.5e-7, 1.0));
    // Within the tolerance a value counts as equal, so a value 0.5e-7 below is not "less than".
    EXPECT_FALSE(lessThanTol(1.0 - 0.5e-7, 1.0));
    EXPECT_TRUE(lessThanTol(1.0 - 2e-7, 1.0));
    EXPECT_DOUBLE_EQ(roundHalfAway(0.5, 0), 1.0);
    EXPECT_DOUBLE_EQ(roundHalfAway(-0.5, 0), -1.0);
    // 2.675 is stored slightly below 2.675 in binary, yet it must still round to 2.68.
    EXPECT_DOUBLE_EQ(roundHalfAway(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(roundHalfAway(1.2345675, 6), 1.234568);
    EXPECT_DOUBLE_EQ(roundHalfAway(1.5, 0), 2.0);
    // Halves go away from zero, not to even: 2.5 gives 3.
    EXPECT_DOUBLE_EQ(roundHalfAway(2.5, 0), 3.0);
    EXPECT_TRUE(isSentinel(kInfiniteValue));
    EXPECT_TRUE(isSentinel(kShortedCurrent));
    EXPECT_FALSE(isSentinel(1e10));
}
