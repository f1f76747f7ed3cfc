#include "area/edit/wireEdits.h"
#include "area/edit/gestureState.h"
#include "editorFixture.h"

#include <cmath>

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

// However far past the anchor the pointer went before the press on the terminal, the wire arrives
// at its anchor from outside and ends there: no overshoot hooking back.
TEST_F(WireEdits, AWireEndedOnATerminalRunsIntoItsAnchor) {
    struct Case {
        Point via;    // where the pointer goes first ({0, 0}: straight from the start)
        Point beyond; // how far past the lamp's ∧ anchor the press lands, within its circle
    };
    std::vector<Case> cases;
    for (Point via : {Point{0, 0}, Point{0, 90}, Point{900, 300}})
        for (int dx = -9; dx <= 9; dx += 3)
            for (int dy = -9; dy <= 9; dy += 3)
                if (dx * dx + dy * dy <= 81) cases.push_back({via, {dx, dy}});
    for (const Case& c : cases) {
        SCOPED_TRACE("via " + std::to_string(c.via.x) + "," + std::to_string(c.via.y) + " past by " +
                     std::to_string(c.beyond.x) + "," + std::to_string(c.beyond.y));
        g_wires.clear();
        const Point start = anchor("电源1∧"), end = anchor("电灯1∧");
        const Point press{end.x + c.beyond.x, end.y + c.beyond.y};
        useTool(Tool::of(ToolType::Wire));
        click(start);
        // Out to a detour point when one is given, then in steps of 3 pixels to the press point.
        const Point via = c.via == Point{0, 0} ? start : c.via;
        move(via);
        const int steps = std::max(std::abs(press.x - via.x), std::abs(press.y - via.y)) / 3;
        for (int i = 1; i <= steps; ++i)
            move({via.x + (press.x - via.x) * i / steps, via.y + (press.y - via.y) * i / steps});
        click(press);
        ASSERT_EQ(g_wires.count(), 1);
        const std::vector<Point>& points = g_wires.at(1).points;
        ASSERT_EQ(points.back(), end);
        // Over its last 30 pixels the wire only ever comes nearer to the anchor.
        auto to = [&](Point p) { return std::hypot(double(p.x - end.x), double(p.y - end.y)); };
        for (std::size_t i = points.size() - 1; i > 0 && to(points[i - 1]) < 30; --i)
            EXPECT_GT(to(points[i - 1]), to(points[i])) << "point " << i - 1 << " of " << points.size();
    }
}
