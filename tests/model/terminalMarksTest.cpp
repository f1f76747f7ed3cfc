#include "model/terminalMarks.h"

#include "area/edit/probes.h"
#include "area/geometry/componentGeometry.h"
#include "model/kinds.h"
#include "model/symbolCodes.h"
#include "support/kindPrinting.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Marks = std::set<std::string>;

Marks marksOf(Kind kind, TerminalPlace place) {
    const auto marks = terminalMarks(kind, place);
    return {marks.begin(), marks.end()};
}

// The marks the table's pictures carry, a supply's at either polarity alike; the multimeter's
// terminals are its probes, which hang off the picture.
Marks tableMarks(Kind kind) {
    Marks found;
    if (kind == Kind::Multimeter) {
        for (int probe : {kRedProbe, kBlackProbe})
            found.insert(probeTerminal(probe).substr(kMultimeterId.size()));
        return found;
    }
    for (const KindGeometry& row : allKindGeometry())
        if (row.kind == kind)
            for (const TerminalGeometry& t : row.terminals)
                found.insert(std::string(t.suffix));
    return found;
}

// The marks the board's symbols of a kind carry on their sides, over every code of the kind.
Marks boardMarks(Kind kind) {
    Marks found;
    for (int code = 1; code <= kLastStoredSymbolCode; ++code)
        if (symbolCodeInfo(code)->kind == kind)
            for (Side side : kSides)
                if (const std::string_view mark = terminalSuffix(code, side); !mark.empty())
                    found.insert(std::string(mark));
    return found;
}

TEST(TerminalMarks, AreWhatTheTablesPicturesAndTheBoardsSymbolsPlace) {
    for (Kind kind : kAllKinds) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(marksOf(kind, TerminalPlace::Table), tableMarks(kind));
        EXPECT_EQ(marksOf(kind, TerminalPlace::Board), boardMarks(kind));
        EXPECT_EQ(isBoardKind(kind), !marksOf(kind, TerminalPlace::Board).empty());
    }
}

TEST(TerminalMarks, TheThreeTerminalKindsDifferBetweenTableAndBoard) {
    EXPECT_EQ(marksOf(Kind::Rheostat, TerminalPlace::Table), (Marks{"左∧", "左∨", "右∧", "右∨"}));
    EXPECT_EQ(marksOf(Kind::DoubleThrow, TerminalPlace::Table), (Marks{"左∧", "左∨", "右∨"}));
    for (Kind kind : {Kind::Rheostat, Kind::DoubleThrow}) {
        EXPECT_EQ(marksOf(kind, TerminalPlace::Board), (Marks{"左∧", "右∧", "右∨"}));
        EXPECT_FALSE(offersTerminal(kind, TerminalPlace::Table, "∧"));
    }
}

} // namespace
