/*
 * Tests the field encoding of the document format. Escaped text must contain no control bytes and
 * must unescape to the exact input, and malformed escapes are refused. Numbers must format and
 * parse back bit for bit, and the parsers reject partial, signed-plus, overflowing or non-finite
 * input.
 */
#include "model/documentFormat.h"
#include "text/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

TEST(DocumentFormat, EscapedTextsHoldNoSeparatorOrLineBreakAndComeBackWhole) {
    const std::string texts[] = {
        "",
        "电源1∧",
        "第一行\r\n第二行",
        "back\\slash\\",
        std::string("a\x1F"
                    "b\x1E"
                    "c\t\x01\x7F",
                    9),
        std::string("nul\0inside", 10),
        "\\x41 is not A",
    };
    for (const std::string& t : texts) {
        const std::string field = escapeField(t);
        for (char c : field)
            ASSERT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F) << field;
        EXPECT_EQ(unescapeField(field), t);
    }
}

// As are escapes of bytes the writer writes as they are: half a character of a text would be broken.
TEST(DocumentFormat, BrokenEscapesAreRefused) {
    for (std::string_view bad :
         {"ends\\", "\\q", "\\x4", "\\xZZ", "raw\ttab", "\\x", "\\x90", "\\x41", "\\xE5"})
        EXPECT_FALSE(unescapeField(bad).has_value()) << bad;
}

TEST(DocumentFormat, NumbersComeBackExactly) {
    const double doubles[] = {0.0,
                              -0.0,
                              1.0 / 3.0,
                              0.1,
                              -2.5e-300,
                              6.02e23,
                              kInfiniteValue,
                              kShortedCurrent,
                              std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::max()};
    for (double v : doubles) {
        const auto back = parseDouble(formatDouble(v));
        ASSERT_TRUE(back.has_value()) << formatDouble(v);
        // memcmp compares bits, so -0.0 must come back as -0.0; EXPECT_EQ on the doubles would
        // treat it as equal to 0.0.
        EXPECT_EQ(std::memcmp(&*back, &v, sizeof v), 0) << formatDouble(v);
    }
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit in an int
    // literal.
    for (int v : {0, -1, 2147483647, -2147483647 - 1})
        EXPECT_EQ(parseInt(formatInt(v)), v);
}

TEST(DocumentFormat, NumberFieldsMustBeWholeAndFinite) {
    // "2147483648" is one past the int maximum, so overflow must be refused rather than wrapped.
    for (std::string_view bad : {"", "1x", " 1", "+1", "2147483648", "0x10", "1.5"})
        EXPECT_FALSE(parseInt(bad).has_value()) << bad;
    // Fullwidth digits are refused, as are overflow to infinity and the nan and inf spellings.
    for (std::string_view bad : {"", "nan", "inf", "-inf", "1e999", "1.5.2", "１２"})
        EXPECT_FALSE(parseDouble(bad).has_value()) << bad;
}
