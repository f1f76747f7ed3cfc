// Worked drawings with every coordinate known: truncation, the mirror rule with its call
// order, the upside-down rule, and guarded rails.
#include "templateFixture.h"

#include <gtest/gtest.h>

namespace {

struct Placed {
    std::string member; // "m1", "far(m2)"
    int x, y;
    std::string side;
    int stubDown;
};

struct Example {
    const char* marker;
    std::vector<MemberSize> sizes;
    const char* entry;
    int stubDown;
    const char* side;
    int x, y;
    double w, h;
    std::vector<Placed> placed;            // in call order
    std::vector<std::vector<int>> lines;   // some of the lines, as x1 y1 x2 y2
    std::vector<std::pair<int, int>> dots; // all dots
};

std::string describe(const TemplateDrawing& d, const PlacedMember& m) {
    for (std::size_t i = 0; i < d.members.size(); ++i) {
        if (m.terminal == d.members[i]) return "m" + std::to_string(i + 1);
        if (m.terminal == oppositeTerminal(d.members[i])) return "far(m" + std::to_string(i + 1) + ")";
    }
    return m.terminal;
}

bool hasLine(const RecordingDrawer& r, const std::vector<int>& l) {
    for (const auto& s : r.lines)
        if ((s.x1 == l[0] && s.y1 == l[1] && s.x2 == l[2] && s.y2 == l[3]) ||
            (s.x1 == l[2] && s.y1 == l[3] && s.x2 == l[0] && s.y2 == l[1]))
            return true;
    return false;
}

} // namespace

TEST(TemplateExamples, DrawingsMatchTheirWorkedCoordinates) {
    const MemberSize unit;
    const Example examples[] = {
        // α, all members real (the ∨ calls keep the ∧ order): W 2.75, H 1.25; sy/16 = 3.5 truncates to 3.
        {"α",
         {unit, unit},
         "∧",
         0,
         "",
         0,
         0,
         264,
         70,
         {{"m1", 48, 7, "左", -1}, {"m2", 144, 7, "", -1}},
         {{0, 35, 24, 35}, {24, 35, 24, 3}, {96, 3, 96, 7}, {48, 35, 48, 66}, {48, 66, 240, 66}},
         {{240, 35}}},
        {"α",
         {unit, unit},
         "∨",
         0,
         "",
         0,
         0,
         264,
         70,
         {{"m1", 120, 7, "右", -1}, {"far(m2)", 24, 7, "", -1}},
         {{264, 35, 240, 35}, {240, 35, 240, 3}, {168, 3, 168, 7}, {216, 66, 24, 66}},
         {{24, 35}}},
        // п: the middle band's middle equals y + h/2, so the right rail starts there.
        {"п",
         {unit, unit, unit},
         "∧",
         0,
         "",
         30,
         30,
         240,
         168,
         {{"m1", 54, 142, "左", -1}, {"m3", 150, 86, "右", -1}, {"m2", 54, 30, "", -1}},
         {{54, 58, 54, 170},
          {246, 114, 246, 170},
          {150, 170, 246, 170},
          {102, 114, 102, 142},
          {198, 58, 198, 86}},
         {{54, 114}, {246, 114}}},
        {"п",
         {unit, unit, unit},
         "∨",
         0,
         "",
         30,
         30,
         240,
         168,
         {{"m3", 54, 86, "左", -1}, {"m1", 150, 142, "右", -1}, {"far(m2)", 150, 30, "", -1}},
         {},
         {{246, 114}, {54, 114}}},
        // ┾ at stub-down 0 and, upside down, at stub-down 1 with its ◎ lead from the cell's bottom edge.
        {"┾",
         {unit, unit},
         "○",
         0,
         "左",
         0,
         0,
         240,
         133,
         {{"m2", 24, 21, "", -1}, {"m1", 120, 77, "左", 0}},
         {{120, 0, 120, 14}, {120, 14, 168, 14}, {168, 14, 168, 77}, {120, 49, 168, 49}},
         {{24, 66}, {168, 49}}},
        {"┾",
         {unit, unit},
         "○",
         1,
         "左",
         0,
         0,
         240,
         133,
         {{"m2", 24, 56, "", -1}, {"m1", 120, 0, "左", 1}},
         {{120, 133, 120, 119}},
         {{24, 66}, {168, 84}}},
        // ∝ with a tall e◎: X's row lies below the middle, so the rail starts at y + h/2.
        {"∝",
         {unit, {1, 2}, unit, unit},
         "∧",
         0,
         "",
         0,
         0,
         240,
         224,
         {{"m3", 24, 168, "", -1},
          {"m1", 24, 112, "左", 0},
          {"m4", 120, 168, "", -1},
          {"m2", 120, 0, "", -1}},
         {{24, 112, 24, 196}},
         {{24, 140}, {216, 112}, {120, 196}}},
    };
    for (const Example& e : examples) {
        TemplateDrawing d;
        double W = 0, H = 0;
        ASSERT_TRUE(naturalSize(e.marker, e.sizes, W, H));
        ASSERT_TRUE(drawTemplate(e.marker, e.sizes, e.entry, e.stubDown, e.side, 1, d));
        // Redraw in the example's own cell.
        d.drawer = RecordingDrawer();
        d.call.x = e.x;
        d.call.y = e.y;
        d.call.w = e.w;
        d.call.h = e.h;
        TemplateEntry t = findTemplate(e.marker);
        runShapeTemplate(*t.rows, d.call, d.drawer);
        std::string label = std::string(e.marker) + " " + e.entry + std::to_string(e.stubDown);
        ASSERT_EQ(d.drawer.members.size(), e.placed.size()) << label;
        for (std::size_t i = 0; i < e.placed.size(); ++i) {
            const auto& got = d.drawer.members[i];
            EXPECT_EQ(describe(d, got), e.placed[i].member) << label << " call " << i;
            EXPECT_EQ(got.x, e.placed[i].x) << label << " " << e.placed[i].member;
            EXPECT_EQ(got.y, e.placed[i].y) << label << " " << e.placed[i].member;
            EXPECT_EQ(got.side, e.placed[i].side) << label << " " << e.placed[i].member;
            EXPECT_EQ(got.stubDown, e.placed[i].stubDown) << label << " " << e.placed[i].member;
        }
        for (const auto& l : e.lines)
            EXPECT_TRUE(hasLine(d.drawer, l))
                << label << " line " << l[0] << "," << l[1] << " " << l[2] << "," << l[3];
        EXPECT_EQ(d.drawer.dots, e.dots) << label;
    }
}

// Every T where a member's row meets a bus carries a dot, not only the lead's row: with four
// parallel members the two inner rows are Ts as well.
TEST(TemplateExamples, StackedMembersAreDottedWhereTheirRowsMeetTheBuses) {
    struct Stack {
        const char* marker;
        std::vector<MemberSize> sizes;
        const char* entry;
        std::vector<std::pair<int, int>> dots;
    };
    // Scale 128 from (16, 16): buses at x 48 (and 176 for |), the lead's row at the middle.
    const Stack stacks[] = {
        {"|",
         {{1, 1}, {1, 1}, {1, 1}, {1, 1}},
         "∧",
         {{48, 272}, {176, 272}, {48, 208}, {176, 208}, {48, 336}, {176, 336}}},
        {"|", {{1, 1}, {1, 1}, {1, 1}}, "∨", {{48, 208}, {176, 208}}},
        {"&", {{1, 1}, {1, 1}, {1, 2}}, "∧", {{48, 272}, {48, 208}}},
    };
    for (const Stack& s : stacks) {
        TemplateDrawing d;
        ASSERT_TRUE(drawTemplate(s.marker, s.sizes, s.entry, 0, "", 128, d));
        auto dots = d.drawer.dots;
        auto want = s.dots;
        std::sort(dots.begin(), dots.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(dots, want) << s.marker << " with " << s.sizes.size() << " members";
    }
}
