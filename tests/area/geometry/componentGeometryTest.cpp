/*
 * Checks the per-kind geometry table and the functions built on it: terminal placement and texts,
 * picture hit boxes, terminal hit-testing, test bench clips, the rheostat slider, meter needles,
 * the thermometer level, selector angles and the fire's place. Records come from make, whose id
 * prefixes the terminal texts the tests expect. The bench constants are checked against the
 * clip-length arithmetic so that drawing and electrical length agree.
 */
#include "area/geometry/componentGeometry.h"

#include "area/geometry/testBenchGeometry.h"
#include "model/kinds.h"

#include "support/kindPrinting.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Only kind, id, position and the two state fields are set, since these are what the geometry
// functions read here; the id is the kind's text followed by 1.
ComponentRecord make(Kind kind, int x, int y, int state1 = 0, int state2 = 0) {
    ComponentRecord c;
    c.kind = kind;
    c.id = std::string(kindText(kind)) + "1";
    c.x = x;
    c.y = y;
    c.state1 = state1;
    c.state2 = state2;
    return c;
}

// The test bench's terminals ride on its clips; check them over the clips' whole travel.
std::vector<Point> anchorsOverTravel(const KindGeometry& g, const TerminalGeometry& t) {
    // A fixed terminal has one place. A clip terminal moves with its clip: clip 1 travels from
    // firstClipMinX to wireRightX less the gap, and clip 2 travels the same range shifted right by
    // the gap. Both extremes are returned with the anchor's offset added.
    if (t.clip == 0) return {t.anchor};
    const auto& k = kBenchClips;
    const int lo = t.clip == 1 ? k.firstClipMinX : k.firstClipMinX + kBenchClipGap;
    const int hi = t.clip == 1 ? k.wireRightX - kBenchClipGap : k.wireRightX;
    (void)g;
    return {{lo + t.anchor.x, t.anchor.y}, {hi + t.anchor.x, t.anchor.y}};
}

} // namespace

// The power supply is left out of the kind loop because its rows are looked up per variant.
// Variants 0 to 7 exist, and 8 and -1 have no row.
TEST(ComponentGeometry, EveryKindAndSupplyVariantHasARow) {
    for (Kind kind : kAllKinds) {
        if (kind == Kind::PowerSupply) continue;
        EXPECT_NE(kindGeometry(kind), nullptr) << kind;
    }
    for (int v = 0; v <= 7; ++v)
        EXPECT_NE(kindGeometry(Kind::PowerSupply, v), nullptr) << v;
    EXPECT_EQ(kindGeometry(Kind::PowerSupply, 8), nullptr);
    EXPECT_EQ(kindGeometry(Kind::PowerSupply, -1), nullptr);
    // For the diode, the third argument alone is enough to choose a different row.
    EXPECT_NE(kindGeometry(Kind::Diode, -1, 0), kindGeometry(Kind::Diode, -1, 1));
}

// Every anchor must lie within 0..width horizontally and top..height vertically. Any two fixed
// terminals must stand farther apart than the sum of their radii, so that one press can never fall
// inside two terminals.
TEST(ComponentGeometry, TerminalsLieInsideTheHitBoxAndDoNotOverlap) {
    for (const auto& g : allKindGeometry()) {
        SCOPED_TRACE(std::string(kindText(g.kind)) + " variant " + std::to_string(g.variant) + " polarity " +
                     std::to_string(g.polarity));
        for (const auto& t : g.terminals) {
            EXPECT_GT(t.radius, 0);
            for (Point a : anchorsOverTravel(g, t)) {
                EXPECT_GE(a.x, 0);
                EXPECT_LE(a.x, g.width);
                EXPECT_GE(a.y, g.top);
                EXPECT_LE(a.y, g.height);
            }
        }
        for (std::size_t i = 0; i < g.terminals.size(); ++i)
            for (std::size_t j = i + 1; j < g.terminals.size(); ++j) {
                const auto& a = g.terminals[i];
                const auto& b = g.terminals[j];
                if (a.clip || b.clip) continue; // the clips keep at least their gap apart, below
                double d = std::hypot(a.anchor.x - b.anchor.x, a.anchor.y - b.anchor.y);
                EXPECT_GT(d, a.radius + b.radius) << a.suffix << " and " << b.suffix;
            }
    }
}

// Terminal texts in the order placedTerminals returns them. Supply polarity swaps which of the two
// texts comes first. The double ammeter repeats one text for its two ranges, which are told apart
// by positive. A multimeter with state1 1 has no terminals at all.
TEST(ComponentGeometry, TerminalTextsPerKind) {
    struct Case {
        Kind kind;
        int state1, state2;
        std::vector<std::string> texts;
    };
    const std::vector<Case> cases = {
        {Kind::PowerSupply, 3, 0, {"电源1∧", "电源1∨"}},
        {Kind::PowerSupply, 3, 1, {"电源1∨", "电源1∧"}}, // polarity puts + on the right-hand terminal
        {Kind::PowerSupply, 6, 1, {"电源1∨", "电源1∧"}},
        {Kind::DoubleThrow, 0, 0, {"双掷1左∧", "双掷1左∨", "双掷1右∨"}},
        {Kind::Rheostat, 50, 0, {"变阻器1左∧", "变阻器1左∨", "变阻器1右∧", "变阻器1右∨"}},
        {Kind::DoubleAmmeter, 0, 0, {"流表双1∨", "流表双1∧", "流表双1∧"}},
        {Kind::Multimeter, 1, 0, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> texts;
        for (const auto& t : placedTerminals(make(c.kind, 0, 0, c.state1, c.state2)))
            texts.push_back(t.text);
        EXPECT_EQ(texts, c.texts) << c.kind << " " << c.state1 << "/" << c.state2;
    }
}

// The first terminal is the anode in both polarities; polarity 1 moves it from the left of the
// other pin to the right.
TEST(ComponentGeometry, DiodeAnodeIsTheLongPinOnThePolaritySide) {
    auto left = placedTerminals(make(Kind::Diode, 100, 100, 0, 0));
    auto right = placedTerminals(make(Kind::Diode, 100, 100, 0, 1));
    ASSERT_EQ(left.size(), 2u);
    ASSERT_EQ(right.size(), 2u);
    EXPECT_EQ(left[0].text, "二极管1∧");
    EXPECT_LT(left[0].anchor.x, left[1].anchor.x);
    EXPECT_GT(left[0].anchor.y, left[1].anchor.y); // longer pin ends lower
    EXPECT_EQ(right[0].text, "二极管1∧");
    EXPECT_GT(right[0].anchor.x, right[1].anchor.x);
    EXPECT_GT(right[0].anchor.y, right[1].anchor.y);
}

// With the component at 100,200, the box bounds are inclusive on both sides. The switch spans x
// 100..253 and y 200..280, so 254 and 281 miss. Supply variant 5 starts 30 pixels down (229
// misses, 230 hits) and variant 6 starts 20 down. Variant 4 reaches x 388. Variant 8 has no row,
// so nothing hits it.
TEST(ComponentGeometry, HitBoxBoundsAreInclusiveAndHonourTheTopOffset) {
    struct Case {
        Kind kind;
        int state1;
        int x, y;
        bool hit;
    };
    const Case cases[] = {
        {Kind::Switch, 0, 100, 200, true},       {Kind::Switch, 0, 253, 280, true},
        {Kind::Switch, 0, 254, 280, false},      {Kind::Switch, 0, 253, 281, false},
        {Kind::Switch, 0, 99, 240, false},       {Kind::PowerSupply, 5, 150, 229, false},
        {Kind::PowerSupply, 5, 150, 230, true},  {Kind::PowerSupply, 6, 150, 219, false},
        {Kind::PowerSupply, 6, 150, 220, true},  {Kind::PowerSupply, 7, 100, 200, true},
        {Kind::PowerSupply, 4, 388, 234, true},  {Kind::PowerSupply, 4, 389, 234, false},
        {Kind::PowerSupply, 8, 120, 210, false}, {Kind::HeatingFlask, 0, 220, 616, true},
        {Kind::TestBench, 0, 678, 248, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pictureBoxContains(make(c.kind, 100, 200, c.state1), c.x, c.y), c.hit)
            << c.kind << " " << c.state1 << " at " << c.x << "," << c.y;
}

// With the meter at 10,20, the anchors lie at offsets 75, 106 and 44 on row 150, with positive 1,
// 2 and 0. A 7,7 offset is about 9.9 pixels away and lands inside radius 11, while 9,9 is about
// 12.7 away and misses.
TEST(ComponentGeometry, TerminalAtFindsTheNearestAnchorWithinItsRadius) {
    ComponentRecord meter = make(Kind::DoubleAmmeter, 10, 20);
    auto first = terminalAt(meter, 10 + 75, 20 + 150);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->positive, 1);
    auto second = terminalAt(meter, 10 + 106 + 7, 20 + 150 + 7); // inside the radius of 11
    ASSERT_TRUE(second);
    EXPECT_EQ(second->positive, 2);
    EXPECT_FALSE(terminalAt(meter, 10 + 106 + 9, 20 + 150 + 9)); // just outside it
    auto common = terminalAt(meter, 10 + 44, 20 + 150);
    ASSERT_TRUE(common);
    EXPECT_EQ(common->text, "流表双1∨");
    EXPECT_EQ(common->positive, 0);
}

// baseXFromClip(82, wireRightX) giving firstClipMinX means the longest wire puts the first clip at
// its leftmost. For each length, the distance between the two contacts must equal
// clipPixels(length). For the placed bench, state1 and state2 are the clips' x offsets, the
// anchors sit 12 and 17 past them, and benchClipAt returns 1, 2, or 0 off both clips.
TEST(ComponentGeometry, BenchClipsMatchTheLengthArithmetic) {
    const auto& k = kBenchClips;
    // The contacts stand apart by exactly the wire length's pixels.
    EXPECT_EQ(k.firstContactDx - k.secondContactDx, kBenchClipGap);
    EXPECT_EQ(k.wireRightX, kBenchWireEndX);
    EXPECT_EQ(baseXFromClip(82, k.wireRightX), k.firstClipMinX);
    EXPECT_EQ(k.firstClipMinX + k.firstContactDx, k.wireLeftX);
    EXPECT_LE(k.wireRightX + k.pictureWidth, kindGeometry(Kind::TestBench)->width);
    for (int length : {0, 10, 40, 50, 82}) {
        int x1 = k.firstClipMinX + 3, x2 = clipXFromLength(length, x1);
        EXPECT_EQ((x2 + k.secondContactDx) - (x1 + k.firstContactDx), clipPixels(length)) << length;
    }
    ComponentRecord bench = make(Kind::TestBench, 100, 50, 15, clipXFromLength(50, 15));
    auto terminals = placedTerminals(bench);
    ASSERT_EQ(terminals.size(), 2u);
    EXPECT_EQ(terminals[0].anchor.x, 100 + 15 + 12);
    EXPECT_EQ(terminals[1].anchor.x, 100 + bench.state2 + 17);
    EXPECT_EQ(benchClipAt(bench, 100 + 15 + 14, 50 + 20), 1);
    EXPECT_EQ(benchClipAt(bench, 100 + bench.state2 + 1, 50 + 20), 2);
    EXPECT_EQ(benchClipAt(bench, 100 + 200, 50 + 20), 0);
}

// rheostatSliderX clamps the percent to 0..100 and sends NaN to x0. rheostatPercentFromX inverts
// it within half a percent because of the pixel rounding, and clamps beyond the coil's ends. The
// grab zone extends grabHalfWidth either side of the slider's x.
TEST(ComponentGeometry, RheostatSliderMapsPercentToTheCoil) {
    const auto& s = kRheostatSlider;
    EXPECT_EQ(rheostatSliderX(0), s.x0);
    EXPECT_EQ(rheostatSliderX(100), s.x100);
    EXPECT_EQ(rheostatSliderX(-20), s.x0);
    EXPECT_EQ(rheostatSliderX(250), s.x100);
    EXPECT_EQ(rheostatSliderX(std::nan("")), s.x0);
    for (int p : {0, 13, 50, 77, 100})
        EXPECT_NEAR(rheostatPercentFromX(rheostatSliderX(p)), p, 0.5);
    EXPECT_DOUBLE_EQ(rheostatPercentFromX(s.x0 - 30), 0.0);
    EXPECT_DOUBLE_EQ(rheostatPercentFromX(s.x100 + 30), 100.0);
    ComponentRecord r = make(Kind::Rheostat, 40, 60, 50);
    int cx = 40 + rheostatSliderX(50);
    EXPECT_TRUE(rheostatSliderContains(r, cx, 60 + s.pictureTop + 5));
    EXPECT_FALSE(rheostatSliderContains(r, cx + s.grabHalfWidth + 1, 60 + s.pictureTop + 5));
    EXPECT_LE(s.x100 + s.pictureWidth / 2, kindGeometry(Kind::Rheostat)->width);
}

// visibleNeedle cuts the needle at its cover line and returns false when the needle points below
// the cover. At 270° the multimeter needle rises straight from 209,218 to y 56.
TEST(ComponentGeometry, NeedlesShowAboveTheirCoverOnly) {
    Point from, to;
    // The multimeter window's needle as its window draws it: from the cover line at y 218.
    ASSERT_TRUE(visibleNeedle(kMultimeterWindowNeedle, 270.0, from, to));
    EXPECT_EQ(from.x, 209);
    EXPECT_EQ(from.y, 218);
    EXPECT_EQ(to.y, 56);
    ASSERT_TRUE(visibleNeedle(kMultimeterWindowNeedle, 225.0, from, to));
    EXPECT_EQ(from.x, 171);                                         // 209 - 38 / tan(225°)
    EXPECT_FALSE(visibleNeedle(kSmallMeterNeedle, 90.0, from, to)); // pointing down, under the cover
    // Over the printed sweep the small meters' tips stay inside their 149 x 180 picture.
    for (double a : {kMeterScaleZeroDeg - 6, kMeterScaleZeroDeg + kMeterScaleSweepDeg + 6}) {
        ASSERT_TRUE(visibleNeedle(kSmallMeterNeedle, a, from, to));
        EXPECT_GE(to.x, 0);
        EXPECT_LE(to.x, 149);
        EXPECT_GE(to.y, 0);
    }
}

// The level interpolates linearly between zeroY at 0 and eightyY at 80. Readings above 80 hold at
// eightyY and readings below 0 at zeroY. The huge reading and NaN are both expected at zeroY.
TEST(ComponentGeometry, ThermometerLevelIsHeldToTheScale) {
    const auto& s = kFlaskThermometer;
    EXPECT_EQ(thermometerLevelY(s, 0), s.zeroY);
    EXPECT_EQ(thermometerLevelY(s, 80), s.eightyY);
    EXPECT_EQ(thermometerLevelY(s, 40), (s.zeroY + s.eightyY) / 2);
    EXPECT_EQ(thermometerLevelY(s, 500), s.eightyY);
    EXPECT_EQ(thermometerLevelY(s, -10), s.zeroY);
    EXPECT_EQ(thermometerLevelY(s, 91929394959.0), s.zeroY);
    EXPECT_EQ(thermometerLevelY(s, std::nan("")), s.zeroY);
}

// Positions step 18° clockwise, with 1 at the top (-90°) and 6 at 0°. Position 20 is 19 steps on,
// at 252°, so adding one more step meets position 1 a full turn later, at 270°.
TEST(ComponentGeometry, SelectorPositionsGoRoundClockwiseFromTheTop) {
    EXPECT_DOUBLE_EQ(multimeterSelectorAngleDeg(1), -90.0);
    EXPECT_DOUBLE_EQ(multimeterSelectorAngleDeg(6), 0.0);
    EXPECT_DOUBLE_EQ(multimeterSelectorAngleDeg(11), 90.0);
    EXPECT_DOUBLE_EQ(multimeterSelectorAngleDeg(20) + 18.0, multimeterSelectorAngleDeg(1) + 360.0);
}

// For every supply variant, the fire's horizontal centre lies within the supply's width, and its
// vertical span overlaps the box between top and height.
TEST(ComponentGeometry, FireSitsOnTheSupply) {
    for (int v = 0; v <= 7; ++v) {
        ComponentRecord s = make(Kind::PowerSupply, 300, 400, v);
        const KindGeometry* g = geometryOf(s);
        Point p = firePosition(s);
        int cx = p.x + kFireWidth / 2;
        EXPECT_GE(cx, s.x);
        EXPECT_LE(cx, s.x + g->width);
        EXPECT_LT(p.y, s.y + g->height);
        EXPECT_GT(p.y + kFireHeight, s.y + g->top);
    }
}
