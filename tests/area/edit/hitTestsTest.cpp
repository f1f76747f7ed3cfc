/*
 * Checks the editor's hit tests one by one: component boxes by kind and supply picture, stacking
 * order, annotations, arrows, probe handles and terminals. Arrows are hit only near points sampled
 * along their shaft, and probe handles only in a diagonal band above each tip. Terminal hits
 * return the terminal's text, its exact anchor and, for a double-range meter, which positive
 * terminal was hit. Each component is placed with the fixture's `put`, and `anchor` gives the
 * expected terminal points.
 */
#include "area/edit/hitTests.h"
#include "area/edit/terminalHitTest.h"
#include "editorFixture.h"
#include "support/kindPrinting.h"

using HitTests = EditorTest;

TEST_F(HitTests, ComponentBoxesByKindAndSupplyVariant) {
    // Each case checks a box's far corner as inside and a point one pixel past it, on one axis, as
    // outside.
    struct Case {
        Kind kind;
        int variant;
        Point inside;  // relative to the top-left, the far corner of the box
        Point outside; // just beyond it
    } cases[] = {
        {Kind::PowerSupply, 0, {75, 110}, {76, 50}},      {Kind::PowerSupply, 3, {216, 34}, {100, 35}},
        {Kind::PowerSupply, 5, {150, 30}, {50, 29}},      {Kind::PowerSupply, 6, {171, 20}, {50, 19}},
        {Kind::Switch, -1, {153, 80}, {154, 40}},         {Kind::DoubleThrow, -1, {206, 80}, {100, 81}},
        {Kind::TestBench, -1, {578, 48}, {579, 10}},      {Kind::HeatingFlask, -1, {120, 416}, {60, 417}},
        {Kind::DoubleAmmeter, -1, {149, 180}, {150, 90}},
    };
    // The model is reset each time, so the part placed is always index 1.
    for (const auto& c : cases) {
        resetModel();
        const int i = put(c.kind, 100, 200);
        // A variant of -1 leaves `state1` as the factory set it; for a supply, `state1` picks the
        // picture and so the box.
        if (c.variant >= 0) part(i).state1 = c.variant;
        EXPECT_EQ(hitTestComponent(i, 100 + c.inside.x, 200 + c.inside.y), 1) << c.kind << c.variant;
        EXPECT_EQ(hitTestComponent(i, 100 + c.outside.x, 200 + c.outside.y), 0) << c.kind << c.variant;
    }
    // Index 1 is the last case's part, turned into a supply with variant 8 to check an
    // out-of-range picture.
    const int supply = 1;
    part(supply).kind = Kind::PowerSupply;
    part(supply).state1 = 8;
    EXPECT_EQ(hitTestComponent(supply, 110, 210), 0) << "a variant outside 0..7 is never hit";
    // An index with no component is never hit.
    EXPECT_EQ(hitTestComponent(99, 110, 210), 0);
}

TEST_F(HitTests, ComponentUnderPointByOrder) {
    const int lower = put(Kind::Resistor, 100, 100);
    const int upper = put(Kind::Resistor, 120, 110);
    // (130, 120) lies in both resistors' boxes; the later one is on top, while `firstComponentAt`
    // returns the first one found from the start.
    EXPECT_EQ(topComponentAt(130, 120), upper);
    EXPECT_EQ(firstComponentAt(130, 120), lower);
    EXPECT_EQ(topComponentAt(10, 10), 0);
}

TEST_F(HitTests, AnnotationsAreHitInsideTheirBorderAndTopmostFirst) {
    AnnotationRecord a;
    a.x = 10, a.y = 20, a.width = 100, a.height = 30;
    g_annotations.append(a);
    a.x = 50;
    g_annotations.append(a);
    // (60, 30) is inside both annotations, and the later one wins.
    EXPECT_EQ(hitTestAnnotation(60, 30), 2);
    EXPECT_EQ(hitTestAnnotation(20, 30), 1);
    // x = 10 is exactly the left edge, which does not count as inside.
    EXPECT_EQ(hitTestAnnotation(10, 30), 0) << "the border is not inside";
    // y = 50 is the bottom edge, 20 + 30, so it is not inside either.
    EXPECT_EQ(hitTestAnnotation(20, 50), 0);
}

TEST_F(HitTests, ArrowsAreSampledAlongTheirShaft) {
    ArrowRecord shortArrow;
    shortArrow.tailX = 0, shortArrow.tailY = 0, shortArrow.dx = 13, shortArrow.dy = 0;
    g_arrows.append(shortArrow);
    ArrowRecord longArrow;
    longArrow.tailX = 0, longArrow.tailY = 100, longArrow.dx = 140, longArrow.dy = 0;
    g_arrows.append(longArrow);
    // Hits reach beyond the shaft's ends: 10 before the tail at 0, and 10 past the head at 13.
    EXPECT_EQ(hitTestArrow(-10, 0), 1);
    EXPECT_EQ(hitTestArrow(23, 0), 1);
    // At 8 pixels off the long shaft the arrow is hit; at 11 it is missed.
    EXPECT_EQ(hitTestArrow(70, 108), 2);
    EXPECT_EQ(hitTestArrow(70, 111), 0);
    g_arrows.append(longArrow);
    // The duplicate becomes index 3, but the earlier arrow 2 is found first.
    EXPECT_EQ(hitTestArrow(140, 100), 2) << "of two overlapping arrows the earlier is found";
}

TEST_F(HitTests, ShortArrowIsSampledOnlyAtTailAndHead) {
    ArrowRecord a;
    a.tailX = 0, a.tailY = 0, a.dx = 0, a.dy = 40; // n = 40 / 7 - 1 = 4 samples between
    g_arrows.append(a);
    ArrowRecord b;
    b.tailX = 100, b.tailY = 0, b.dx = 0, b.dy = 13; // n = 0: tail and head only
    g_arrows.append(b);
    // (10, 20) is 20 from both the tail and the head, so only a sample between them can reach it.
    EXPECT_EQ(hitTestArrow(10, 20), 1);
    // With no samples between, the point 6 down from the tail is still within the reach of the
    // tail or head.
    EXPECT_EQ(hitTestArrow(100, 6), 2);
}

TEST_F(HitTests, ProbeHandlesLieDiagonallyAboveTheirTips) {
    const int meter = put(Kind::Multimeter, 100, 100);
    part(meter).redProbe = {300, 500};
    part(meter).blackProbe = {600, 500};
    // The red handle lies 40 right and 40 above its tip, and the black handle 40 left and 40
    // above.
    EXPECT_EQ(hitTestProbe(meter, 340, 460), 1);
    EXPECT_EQ(hitTestProbe(meter, 560, 460), 2);
    EXPECT_EQ(hitTestProbe(meter, 300, 500), 0) << "the tip itself is not the handle";
    // (400, 400) lies on the red tip's diagonal but 100 pixels along it.
    EXPECT_EQ(hitTestProbe(meter, 400, 400), 0) << "beyond 80 pixels";
    // (340, 440) is 40 right of the tip but 60 above it, off the diagonal.
    EXPECT_EQ(hitTestProbe(meter, 340, 440), 0) << "beside the band";
    // Index 0 names no component, so nothing is hit.
    EXPECT_EQ(hitTestProbe(0, 340, 460), 0);
}

TEST_F(HitTests, RemovePointsNearDropsTheSquareInclusive) {
    std::vector<Point> points{{0, 0}, {10, 10}, {-10, -10}, {11, 0}};
    // The square is inclusive: (10, 10) and (-10, -10) lie exactly on its corners and are removed,
    // while (11, 0) is one pixel outside and stays.
    removePointsNear(points, 0, 0, 10);
    EXPECT_EQ(points, (std::vector<Point>{{11, 0}}));
    // A radius of 0 still removes a point at exactly the given position.
    removePointsNear(points, 11, 0, 0);
    EXPECT_TRUE(points.empty());
}

TEST_F(HitTests, TerminalsByKind) {
    const int rheostat = put(Kind::Rheostat, 100, 100);
    const int dt = put(Kind::DoubleThrow, 400, 100);
    const int ammeter = put(Kind::DoubleAmmeter, 100, 400);
    const int diode = put(Kind::Diode, 400, 400);
    // `positive` chooses which of the double ammeter's two ∧ terminals to anchor on, and `number`
    // is the value `hitTestTerminal` should report: 1 or 2 for those terminals, 0 for every other
    // terminal.
    struct Case {
        int component;
        std::string terminal;
        int positive;
        int number;
    } cases[] = {
        {rheostat, "变阻器1左∧", 0, 0},  {rheostat, "变阻器1左∨", 0, 0},  {rheostat, "变阻器1右∧", 0, 0},
        {rheostat, "变阻器1右∨", 0, 0},  {dt, "双掷开关1左∧", 0, 0},      {dt, "双掷开关1左∨", 0, 0},
        {dt, "双掷开关1右∨", 0, 0},      {ammeter, "理想电流表1∨", 0, 0}, {ammeter, "理想电流表1∧", 1, 1},
        {ammeter, "理想电流表1∧", 2, 2}, {diode, "二极管1∧", 0, 0},       {diode, "二极管1∨", 0, 0},
    };
    for (const auto& c : cases) {
        const Point a = anchor(c.terminal, c.positive);
        std::string text;
        int ax = 0, ay = 0, number = -1;
        // A point 3 right and 2 up from the anchor still hits, and the exact anchor is returned,
        // not the pressed point.
        ASSERT_EQ(hitTestTerminal(c.component, a.x + 3, a.y - 2, text, ax, ay, number), 1) << c.terminal;
        EXPECT_EQ(text, c.terminal);
        EXPECT_EQ((Point{ax, ay}), a);
        EXPECT_EQ(number, c.number) << c.terminal;
    }
    std::string text;
    int ax = 0, ay = 0, number = 0;
    EXPECT_EQ(hitTestTerminal(diode, part(diode).x + 50, part(diode).y + 60, text, ax, ay, number), 0)
        << "the diode's body is no terminal";
    const int meter = put(Kind::Multimeter, 700, 100);
    // This point on the multimeter is not a terminal.
    EXPECT_EQ(hitTestTerminal(meter, 750, 200, text, ax, ay, number), 0);
}

TEST_F(HitTests, SupplyPolaritySwapsItsMarks) {
    const int supply = put(Kind::PowerSupply, 100, 100);
    const Point left = anchor("电源1∧");
    // With `state2` at 1 the supply's marks swap, so the point that was ∧ now reports ∨.
    part(supply).state2 = 1;
    std::string text;
    int ax = 0, ay = 0, number = 0;
    ASSERT_EQ(hitTestTerminal(supply, left.x, left.y, text, ax, ay, number), 1);
    EXPECT_EQ(text, "电源1∨");
}

TEST(TerminalNames, ComponentNameDropsMarkAndHalves) {
    // The trailing mark and the half character before it are dropped; multi-digit numbers such as
    // 12 are kept whole.
    EXPECT_EQ(componentNameOfTerminal("变阻器1左∧"), "变阻器1");
    EXPECT_EQ(componentNameOfTerminal("双掷开关12右∨"), "双掷开关12");
    EXPECT_EQ(componentNameOfTerminal("理想电流表3∨"), "理想电流表3");
    // An empty text gives an empty name.
    EXPECT_EQ(componentNameOfTerminal(""), "");
}
