#include "area/edit/wireEdits.h"
#include "area/edit/gestureState.h"
#include "editorFixture.h"

class WireEdits : public EditorTest {
  protected:
    WireEdits() {
        put(Kind::PowerSupply, 100, 100);
        put(Kind::Lamp, 400, 100);
    }
    void startAt(const std::string& terminal) {
        g_wireStartTerminal = terminal;
        g_wireInProgressPoints = {anchor(terminal), {300, 200}};
    }
};

TEST_F(WireEdits, FinishingAppendsASmoothedWireAndSolves) {
    g_currentColour = 0xFF0000;
    startAt("电源1∧");
    const Point end = anchor("电灯1∧");
    finishWire("电灯1∧", end.x, end.y);
    ASSERT_EQ(g_wires.count(), 1);
    const WireRecord& w = g_wires.at(1);
    EXPECT_EQ(w.start, "电源1∧");
    EXPECT_EQ(w.end, "电灯1∧");
    EXPECT_EQ(w.colour, 0xFF0000);
    EXPECT_EQ(w.id, 0);
    EXPECT_EQ(w.points.front(), anchor("电源1∧"));
    EXPECT_EQ(w.points.back(), end);
    EXPECT_TRUE(g_wireInProgressPoints.empty());
    EXPECT_EQ(g_wireStartTerminal, "电源1∧") << "kept until the next wire starts";
    EXPECT_EQ(solves, 1);
}

TEST_F(WireEdits, AWireIsNeverMadeTwice) {
    wire("电灯1∧", "电源1∧");
    wire("电源1∨", "", {}, {500, 500});
    struct Case {
        const char* start;
        const char* end;
    } cases[] = {{"电源1∧", "电源1∧"}, {"电源1∧", "电灯1∧"}, {"电源1∨", ""}};
    for (const auto& c : cases) {
        startAt(c.start);
        finishWire(c.end, 1, 1);
        EXPECT_EQ(g_wires.count(), 2) << c.start << " to " << c.end;
        EXPECT_TRUE(g_wireInProgressPoints.empty());
    }
    EXPECT_EQ(solves, 0);
    EXPECT_EQ(wireExists("电源1∧", "电灯1∧"), 1);
    EXPECT_EQ(wireExists("电源1∧", "电灯1∨"), 0);
}

TEST_F(WireEdits, DeleteTakesOneWireWithinTenAndBrushReachesFifteen) {
    const int first = wire("", "", {300, 300}, {400, 300});
    wire("", "", {305, 300}, {400, 350});
    EXPECT_EQ(deleteWireAtPoint(293, 312), 0);
    EXPECT_EQ(recolorWireAtPoint(293, 312), 1);
    EXPECT_EQ(g_wires.at(first).colour, g_currentColour);
    EXPECT_EQ(solves, 0);
    EXPECT_EQ(deleteWireAtPoint(308, 302), 1);
    ASSERT_EQ(g_wires.count(), 1);
    EXPECT_EQ(g_wires.at(1).points.front(), (Point{305, 300})) << "the lower index went";
    EXPECT_EQ(solves, 1);
}
