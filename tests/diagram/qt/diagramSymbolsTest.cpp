// The 59 symbols: each 34 x 24 with black where the leads and stubs of the diagram meet it.
#include "diagram/qt/diagramSymbols.h"

#include <gtest/gtest.h>

TEST(DiagramSymbols, EverySymbolMeetsItsLeadsAndStub) {
    std::vector<QImage> symbols = makeDiagramSymbols();
    ASSERT_EQ(symbols.size(), 59u);
    // Ink is any pixel whose grey is below 128.
    auto black = [](const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 128; };
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        int n = static_cast<int>(i) + 1;
        const QImage& img = symbols[i];
        ASSERT_EQ(img.size(), QSize(34, 24)) << n;
        // Every symbol's leads meet it at row 12, the middle row, in the three outer columns on
        // each side.
        for (int x : {0, 1, 2, 31, 32, 33})
            EXPECT_TRUE(black(img, x, 12)) << "symbol " << n << " lead column " << x;
        // Only symbols 5 to 7 and 36 must be black at column 17 in the top three rows, and only 8
        // to 10 and 37 in the bottom three; no other symbol's stub rows are checked.
        bool stubUp = n == 5 || n == 6 || n == 7 || n == 36;
        bool stubDown = n == 8 || n == 9 || n == 10 || n == 37;
        for (int y : {0, 1, 2})
            EXPECT_TRUE(!stubUp || black(img, 17, y)) << "symbol " << n << " stub row " << y;
        for (int y : {21, 22, 23})
            EXPECT_TRUE(!stubDown || black(img, 17, y)) << "symbol " << n << " stub row " << y;
    }
    // Left and right variants are distinct drawings.
    for (int n : {1, 6, 14, 20, 24, 39, 41, 43, 46, 48, 50, 52, 54, 56, 58}) {
        // Index n holds symbol n + 1, so this compares each listed symbol with the next one, its
        // other-side variant.
        EXPECT_NE(symbols[static_cast<std::size_t>(n - 1)], symbols[static_cast<std::size_t>(n)]) << n;
    }
}
