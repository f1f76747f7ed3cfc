/*
 * Tests the test bench's wire arithmetic: resistance from metal, length and diameter, clip pixel
 * offsets and their inverse, the single-byte label check, and renaming of terminal references in
 * the global wire list.
 */
#include "area/geometry/testBenchGeometry.h"
#include "model/globals.h"

#include <gtest/gtest.h>

// Metals outside 1..5 give 0 ohms, as do zero length and zero diameter.
TEST(MetalWire, ResistanceFromMetalLengthDiameter) {
    struct Case {
        int metal;
        double length, diameter, ohms;
    } cases[] = {
        {5, 50, 0.5, 0.0445633840657},
        {1, 100, 1.0, 1.2732395447},
        {1, 0, 1.0, 0.0},
        {0, 50, 0.5, 0.0},
        {6, 50, 0.5, 0.0},
        {3, 50, 0.0, 0.0}, // no cross-section: no division by zero
    };
    for (const auto& c : cases)
        EXPECT_NEAR(metalWireResistance(c.metal, c.length, c.diameter), c.ohms, 1e-9)
            << c.metal << " " << c.length;
}

// clipXFromLength(0, 100) being 129 shows that a zero-length wire still puts the second clip 29
// pixels past the first. baseXFromClip undoes clipXFromLength for any base, so the round trip
// returns 37.
TEST(MetalWire, ClipPositions) {
    EXPECT_EQ(clipPixels(50), 293);
    EXPECT_EQ(clipPixels(82), 481);
    EXPECT_EQ(clipPixels(40), 235); // 234.5 rounds up
    EXPECT_EQ(clipXFromLength(0, 100), 129);
    EXPECT_EQ(baseXFromClip(82, 525), 15);
    for (int length : {0, 1, 10, 40, 82})
        EXPECT_EQ(baseXFromClip(length, clipXFromLength(length, 37)), 37);
}

TEST(MetalWire, SingleByteLabels) {
    EXPECT_EQ(isSingleByteText("R1"), 1);
    EXPECT_EQ(isSingleByteText(""), 1);
    EXPECT_EQ(isSingleByteText("电阻1"), 0);
    EXPECT_EQ(isSingleByteText("R电"), 0);
}

// Only wire ends that are exactly the id followed by the mark are renamed; 电流表10∧ shares the
// prefix but names another component. g_wires indexes from 1 here, and resetModel at both ends
// keeps the global wires from leaking between tests.
TEST(RenameTerminalRefs, OnlyExactEndsOfTheComponent) {
    resetModel();
    ComponentRecord meter;
    meter.id = "电流表1";
    auto wire = [](std::string a, std::string b) {
        WireRecord w;
        w.start = std::move(a);
        w.end = std::move(b);
        return w;
    };
    g_wires.append(wire("电流表1∨", "电流表10∧"));
    g_wires.append(wire("电源1∧", "电流表1∧"));
    g_wires.append(wire("变阻器1左∧", ""));
    renameTerminalRefs(meter, "理想电流表1");
    EXPECT_EQ(g_wires.at(1).start, "理想电流表1∨");
    EXPECT_EQ(g_wires.at(1).end, "电流表10∧");
    EXPECT_EQ(g_wires.at(2).end, "理想电流表1∧");
    EXPECT_EQ(g_wires.at(3).start, "变阻器1左∧");
    resetModel();
}
