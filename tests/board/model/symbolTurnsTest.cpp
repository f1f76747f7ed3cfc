/*
 * Checks the symbol-code tables that turn and mirror board symbols against a screen model of the
 * box, in which moved gives where each side lands under a turn. After any turn, a code must keep
 * its kind and change orientation only when rotated. Its terminal suffixes, pole or slider must
 * move to the moved sides, and an open or closed switch must stay so. Codes 51 to 58, the one-end
 * rheostats, are treated apart because a turn may give back the full drawing. Anchor cases pin a
 * few results and check that codes out of range give 0.
 */
#include "board/model/symbolTurns.h"
#include "model/symbolCodes.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr SymbolTurn kTurns[] = {SymbolTurn::Cw, SymbolTurn::Ccw, SymbolTurn::FlipHorizontal,
                                 SymbolTurn::FlipVertical};

// Where a point on a side of the box lands when the box is turned or mirrored on the screen.
Side moved(Side s, SymbolTurn turn) {
    // Cw sends left to top, top to right, right to bottom and bottom to left, and Ccw is its
    // inverse. Each flip swaps the two sides across its axis and leaves the other two alone.
    switch (turn) {
    case SymbolTurn::Cw:
        return s == Side::Left    ? Side::Top
               : s == Side::Top   ? Side::Right
               : s == Side::Right ? Side::Bottom
                                  : Side::Left;
    case SymbolTurn::Ccw:
        return s == Side::Left     ? Side::Bottom
               : s == Side::Bottom ? Side::Right
               : s == Side::Right  ? Side::Top
                                   : Side::Left;
    case SymbolTurn::FlipHorizontal:
        return s == Side::Left ? Side::Right : s == Side::Right ? Side::Left : s;
    case SymbolTurn::FlipVertical:
        return s == Side::Top ? Side::Bottom : s == Side::Bottom ? Side::Top : s;
    }
    // This is reached only for a value outside the four enumerators, and it leaves the side
    // unchanged.
    return s;
}

// Returns the first side in kSides whose suffix equals mark, or nothing if none does. Callers
// dereference the result only for codes known to carry that mark.
std::optional<Side> sideOf(int code, std::string_view mark) {
    for (Side s : kSides)
        if (terminalSuffix(code, s) == mark) return s;
    return std::nullopt;
}

bool polar(int code) {
    // These are the codes whose suffixes are compared side by side after every turn.
    return code <= 4 || (code >= 35 && code <= 50);
}
bool threeTerminal(int code) {
    // These are the codes checked for a 右∧ mark that must move with the turn.
    return (code >= 9 && code <= 20) || (code >= 29 && code <= 32) || code >= 51;
}
bool rotation(SymbolTurn t) {
    return t == SymbolTurn::Cw || t == SymbolTurn::Ccw;
}

TEST(SymbolTurns, RotationsUndoEachOtherAndFourTurnsComeBack) {
    for (int code = 1; code <= kSymbolCodeCount; ++code) {
        SCOPED_TRACE(code);
        // Rotating a one-end code gives the full drawing, as rotateSymbolCw(51) giving 32 shows,
        // so the round trip cannot come back. The four-turn check covers only codes up to 50.
        if (code >= 51 && code <= 58) continue; // a one-end rheostat turns into the full one
        EXPECT_EQ(rotateSymbolCcw(rotateSymbolCw(code)), code);
        EXPECT_EQ(rotateSymbolCw(rotateSymbolCcw(code)), code);
        if (code <= 50) {
            EXPECT_EQ(rotateSymbolCw(rotateSymbolCw(rotateSymbolCw(rotateSymbolCw(code)))), code);
        }
    }
}

TEST(SymbolTurns, FlipsAreInvolutionsExceptAlongAOneEndRheostat) {
    for (int code = 1; code <= kSymbolCodeCount; ++code) {
        SCOPED_TRACE(code);
        const SymbolCodeInfo* info = symbolCodeInfo(code);
        const bool oneEnd = code >= 51 && code <= 58;
        // Mirrored along its resistor, a one-end rheostat gets its full drawing back.
        const SymbolTurn along = info->horizontal ? SymbolTurn::FlipHorizontal : SymbolTurn::FlipVertical;
        const SymbolTurn across = info->horizontal ? SymbolTurn::FlipVertical : SymbolTurn::FlipHorizontal;
        EXPECT_EQ(turnSymbol(turnSymbol(code, across), across), code);
        if (oneEnd) {
            EXPECT_EQ(turnSymbol(code, along), info->plainCode);
        } else {
            EXPECT_EQ(turnSymbol(turnSymbol(code, along), along), code);
        }
    }
}

TEST(SymbolTurns, EveryTurnKeepsTheKindAndTurnsTheGeometry) {
    for (int code = 1; code <= kSymbolCodeCount; ++code) {
        for (SymbolTurn turn : kTurns) {
            const int to = turnSymbol(code, turn);
            SCOPED_TRACE(std::to_string(code) + " -> " + std::to_string(to));
            const SymbolCodeInfo* before = symbolCodeInfo(code);
            const SymbolCodeInfo* after = symbolCodeInfo(to);
            // Every turn must give a valid code, so a null info ends that case at once.
            ASSERT_NE(after, nullptr);
            EXPECT_EQ(after->kind, before->kind);
            EXPECT_EQ(after->horizontal != before->horizontal, rotation(turn));
            // Codes without a kind skip the terminal and switch checks.
            if (!before->kind) continue;
            if (polar(code)) { // plates, "+" and the diode's arrow turn with the symbol
                for (Side s : kSides)
                    EXPECT_EQ(terminalSuffix(to, moved(s, turn)), terminalSuffix(code, s));
            }
            if (threeTerminal(code)) { // the pole or slider moves with the symbol
                EXPECT_EQ(sideOf(to, "右∧"), moved(*sideOf(code, "右∧"), turn));
                const bool stillOneEnd = to >= 51;
                // For example, 51 mirrored vertically gives 53, still one-end, while mirrored
                // horizontally it gives 29 and rotated it gives 32 or 31, all below 51.
                EXPECT_EQ(stillOneEnd, code >= 51 && !rotation(turn) && to != after->plainCode);
                if (stillOneEnd) { // the same end stays left out, on the mirrored side
                    for (Side s : kSides)
                        EXPECT_EQ(before->hasSide(s), after->hasSide(moved(s, turn)));
                }
            }
            // A thrown blade points where it pointed; an open switch stays open, a closed one closed.
            const int state = switchStateForSymbol(code);
            EXPECT_EQ(switchStateForSymbol(to) == 0, state == 0);
            // In a thrown double-throw, state 1 puts the blade at the 左∧ side and any other
            // nonzero state puts it at 右∨. After the turn, the blade's side must be where the old
            // side moved.
            if (before->kind == Kind::DoubleThrow && state != 0) {
                const Side thrownTo = *sideOf(code, state == 1 ? "左∧" : "右∨");
                const int newState = switchStateForSymbol(to);
                EXPECT_EQ(sideOf(to, newState == 1 ? "左∧" : "右∨"), moved(thrownTo, turn));
            }
            if (before->kind == Kind::Switch) {
                EXPECT_EQ(switchStateForSymbol(to), state);
            }
        }
    }
}

TEST(SymbolTurns, AnchorsAndOutOfRange) {
    EXPECT_EQ(rotateSymbolCw(6), 8);
    // Rotating 6 clockwise gives 8 in state 1, and rotating 10 counter-clockwise gives 17 in state
    // 3.
    EXPECT_EQ(switchStateForSymbol(8), 1);
    EXPECT_EQ(rotateSymbolCcw(10), 17);
    EXPECT_EQ(switchStateForSymbol(17), 3);
    EXPECT_EQ(rotateSymbolCw(51), 32);
    EXPECT_EQ(rotateSymbolCcw(51), 31);
    EXPECT_EQ(flipSymbolVertical(51), 53);
    EXPECT_EQ(flipSymbolHorizontal(51), 29);
    for (int code : {0, 65, -1})
        for (SymbolTurn turn : kTurns)
            EXPECT_EQ(turnSymbol(code, turn), 0);
    EXPECT_EQ(switchStateForSymbol(99), 0);
}

} // namespace
