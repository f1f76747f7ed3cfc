/*
 * Checks GBK byte counting, trimming, conversion in both directions, and the ASCII helpers against
 * fixed texts.
 */
#include "text/gbk.h"

#include <gtest/gtest.h>

TEST(Gbk, LengthCountsDoubleByteCharacters) {
    EXPECT_EQ(gbkLength(""), 0);
    EXPECT_EQ(gbkLength("R1"), 2);
    // Two double-byte characters, a digit and ∧ give 2 + 2 + 1 + 2 = 7.
    EXPECT_EQ(gbkLength("电源1∧"), 7);
    EXPECT_EQ(gbkLength("变阻器1左∨"), 11);
}

TEST(Gbk, DropLastBytesNeverSplitsACharacter) {
    EXPECT_EQ(dropLastGbkBytes("电源1∧", 2), "电源1");
    EXPECT_EQ(dropLastGbkBytes("变阻器1左∧", 2), "变阻器1左");
    EXPECT_EQ(dropLastGbkBytes("∧", 2), "");
    // "ab" has exactly two bytes, and a text no longer than the count drops to empty.
    EXPECT_EQ(dropLastGbkBytes("ab", 2), "");
    EXPECT_EQ(dropLastGbkBytes("abc", 2), "a");
    EXPECT_EQ(dropLastGbkBytes("", 2), "");
}

TEST(Gbk, RoundTripAndRefusals) {
    const std::string text = "电源1∧ 提示：电路畅通。Ⅴ—１２．５";
    auto encoded = utf8ToGbk(text);
    ASSERT_TRUE(encoded.ok);
    EXPECT_EQ(static_cast<int>(encoded.text.size()), gbkLength(text));
    auto decoded = gbkToUtf8(encoded.text);
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.text, text);

    auto emoji = utf8ToGbk("灯😀");
    EXPECT_FALSE(emoji.ok);
    // 灯 takes three UTF-8 bytes, so the failing character starts at offset 3; the offset counts
    // UTF-8 bytes.
    EXPECT_EQ(emoji.errorOffset, 3u);
    EXPECT_EQ(emoji.errorCharacter, "😀");

    EXPECT_FALSE(gbkToUtf8(std::string("\x81", 1)).ok);
}

TEST(Gbk, HoldsWhatADocumentCanStore) {
    for (const char* c : {"a", "\t", "中", "≈", "∞", "Ⅴ", "é", "ü", "ǎ"})
        EXPECT_TRUE(gbkHolds(c)) << c;
    for (const char* c : {"😀", "ñ", "ö", "ß", "𠀀"})
        EXPECT_FALSE(gbkHolds(c)) << c;
}

TEST(Gbk, UpperCaseTouchesAsciiOnly) {
    EXPECT_EQ(asciiUpper("r1电阻ab"), "R1电阻AB");
    EXPECT_TRUE(isAsciiText("R12"));
    EXPECT_FALSE(isAsciiText("R电"));
}
