/*
 * Checks how autoConnectComponent fits a placed part into the wires and junctions around it. Wires
 * crossing a terminal are cut there, pieces under the part's box are removed, and touching
 * terminals share one junction. A wire ending on a terminal joins it without being cut. The tests
 * also cover disconnectComponent, removeJunctionRefs, wireAtPoint and terminalAtGridPoint. Each
 * test starts from a reset board and must end with boardProblems reporting nothing, so every step
 * has to leave junctions and wire ids consistent.
 */
#include "board/boardFixture.h"

#include "board/model/connectivity.h"
#include "board/model/junctions.h"
#include "model/globals.h"

#include <gtest/gtest.h>

namespace {

class Connectivity : public ::testing::Test {
  protected:
    void SetUp() override { resetTestBoard(); }
    void TearDown() override { EXPECT_EQ(boardProblems(), ""); }
};

TEST_F(Connectivity, AResistorOnAHorizontalWireTakesItsPlace) {
    putWire({{0, 5}, {10, 5}});
    autoConnectComponent(putPart(Kind::Resistor, 4, 4));
    // The piece left of the box keeps id 1 and the right piece gets 3, the highest id given, which
    // g_boardMaxWireId follows. In the junction text, s, e and t list the wires starting, the
    // wires ending and the terminals at that point.
    EXPECT_EQ(describeWires(), "1: 0,5 4,5\n3: 6,5 10,5\n");
    EXPECT_EQ(describeJunctions(), "4,5: s= e=1 t=电阻1∧\n6,5: s=3 e= t=电阻1∨\n");
    EXPECT_EQ(g_boardMaxWireId, 3);
}

TEST_F(Connectivity, AResistorAcrossAVerticalWireLeavesItsHalvesUnconnected) {
    putWire({{5, 0}, {5, 10}});
    autoConnectComponent(putPart(Kind::Resistor, 4, 4));
    EXPECT_EQ(describeWires(), "1: 5,0 5,4\n3: 5,6 5,10\n");
    // Points 5,4 and 5,6 are the box's top and bottom, which carry no terminals, so the cut pieces
    // join nothing.
    EXPECT_EQ(describeJunctions(), "");
}

TEST_F(Connectivity, WirePiecesUnderTheBoxGo) {
    putWire({{4, 5}, {5, 5}, {6, 5}}); // bent at the centre
    putWire({{5, 4}, {6, 5}});         // top to right
    putWire({{5, 5}, {5, 6}});         // centre to bottom
    const int kept = putWire({{3, 3}, {4, 4}, {7, 4}, {7, 8}});
    autoConnectComponent(putPart(Kind::Lamp, 4, 4));
    // Every piece lying inside the box from 4,4 to 6,6 is removed, while the wire running along
    // its top row of points is kept.
    EXPECT_EQ(describeWires(), std::to_string(kept) + ": 3,3 4,4 7,4 7,8\n");
    EXPECT_EQ(describeJunctions(), "");
}

TEST_F(Connectivity, TouchingTerminalsShareAJunction) {
    autoConnectComponent(putPart(Kind::Resistor, 4, 4));
    autoConnectComponent(putPart(Kind::Resistor, 6, 4));
    EXPECT_EQ(describeJunctions(), "6,5: s= e= t=电阻1∨,电阻2∧\n");
    // A wire starting there gives it its dot.
    const int w = putWire({{6, 5}, {6, 9}});
    const WireAtPoint hit = wireAtPoint({6, 5});
    joinAtWirePoint(0, 0, "", hit.wire, {6, 5}, hit.position, hit.isVertex);
    // The star marks the junction's dot, which is set once a wire joins at that point.
    EXPECT_EQ(describeJunctions(), "6,5*: s=" + std::to_string(w) + " e= t=电阻1∨,电阻2∧\n");
}

TEST_F(Connectivity, ANeighbourUpAndLeftTouchesTwice) {
    autoConnectComponent(putPart(Kind::Rheostat, 3, 3, 32)); // right 右∧, top 左∧, bottom 右∨
    autoConnectComponent(putPart(Kind::Rheostat, 4, 4, 29)); // left 左∧, right 右∨, top 右∧
    // The two boxes overlap, so they share the two grid points 4,5 and 5,4, and each of those
    // points gets a junction listing one terminal from each part.
    EXPECT_EQ(describeJunctions(),
              "4,5: s= e= t=变阻器1右∨,变阻器2左∧\n5,4: s= e= t=变阻器1右∧,变阻器2右∧\n");
}

TEST_F(Connectivity, AVerticalPartBelowRightOfAHorizontalOneJoinsAtItsTop) {
    autoConnectComponent(putPart(Kind::Resistor, 3, 3, 25));
    autoConnectComponent(putPart(Kind::Resistor, 4, 4, 26));
    EXPECT_EQ(describeJunctions(), "5,4: s= e= t=电阻1∨,电阻2∧\n");
}

TEST_F(Connectivity, SplittingHandsTheFarPartANewIdAndRenamesItsFarJunction) {
    putWire({{0, 5}, {10, 5}});
    putWire({{10, 5}, {10, 9}});
    putWire({{10, 5}, {14, 5}});
    addToJunctionAtPoint({10, 5}, 2, 0, 1, 0);
    addToJunctionAtPoint({10, 5}, 3, 0, 0, 0);
    autoConnectComponent(putPart(Kind::Resistor, 4, 4));
    // The far piece takes the new id 5, and the junction at 10,5 that listed wire 1 as ending now
    // lists 5.
    EXPECT_EQ(describeWires(), "1: 0,5 4,5\n5: 6,5 10,5\n2: 10,5 10,9\n3: 10,5 14,5\n");
    EXPECT_EQ(describeJunctions(), "10,5*: s=2,3 e=5 t=\n4,5: s= e=1 t=电阻1∧\n6,5: s=5 e= t=电阻1∨\n");
}

TEST_F(Connectivity, AWireEndingOnATerminalJoinsWithoutSplitting) {
    putWire({{4, 5}, {0, 5}, {0, 9}}); // starts on the left terminal
    putWire({{9, 9}, {6, 9}, {6, 5}}); // ends on the right terminal
    autoConnectComponent(putPart(Kind::Bell, 4, 4));
    EXPECT_EQ(describeWires(), "1: 4,5 0,5 0,9\n2: 9,9 6,9 6,5\n");
    // A wire end lying on a terminal makes a junction holding that wire and the terminal; no cut
    // is made and the ids stay the same.
    EXPECT_EQ(describeJunctions(), "4,5: s=1 e= t=电铃1∧\n6,5: s= e=2 t=电铃1∨\n");
}

TEST_F(Connectivity, AWireEndingOnASideWithoutATerminalStaysLoose) {
    putWire({{5, 0}, {5, 4}}); // ends on the top point of a horizontal part
    autoConnectComponent(putPart(Kind::Resistor, 4, 4));
    EXPECT_EQ(describeWires(), "1: 5,0 5,4\n");
    EXPECT_EQ(describeJunctions(), "");
}

TEST_F(Connectivity, DisconnectingRemovesOnlyThePartsTerminals) {
    putWire({{0, 5}, {10, 5}});
    autoConnectComponent(putPart(Kind::DoubleThrow, 4, 4)); // 左∧ left, 右∨ right, 右∧ top
    autoConnectComponent(putPart(Kind::Resistor, 6, 4));
    EXPECT_EQ(describeJunctions(), "4,5: s= e=1 t=双掷开关1左∧\n6,5: s= e= t=双掷开关1右∨,电阻1∧\n"
                                   "8,5: s=4 e= t=电阻1∨\n");
    disconnectComponent(1);
    // Removing the switch's terminals leaves 4,5 and 6,5 with one entry each, and such junctions
    // are dropped. The split wire pieces stay as they are and are not joined back.
    EXPECT_EQ(describeJunctions(), "8,5: s=4 e= t=电阻1∨\n");
    EXPECT_EQ(describeWires(), "1: 0,5 4,5\n4: 8,5 10,5\n");
}

TEST_F(Connectivity, RemovingNothingStillDropsJunctionsOfOneEntry) {
    putWire({{0, 0}, {0, 4}});
    addToJunctionAtPoint({0, 0}, 1, 0);
    EXPECT_EQ(g_boardJunctions.count(), 1);
    // All-zero arguments name nothing, yet single-entry junctions are still pruned.
    removeJunctionRefs(0, 0, 0, 0);
    EXPECT_EQ(g_boardJunctions.count(), 0);
}

TEST_F(Connectivity, WireAtPointFindsVerticesBeforeSegmentInteriors) {
    putWire({{0, 0}, {4, 0}, {4, 6}});
    putWire({{2, 0}, {2, 3}});
    struct Case {
        GridPoint p;
        WireAtPoint hit;
    };
    // A hit gives the wire id, the 1-based index of the vertex or of the segment's end point, and
    // whether the point is a vertex; a miss gives all zeros. For 2,0 the first wire's segment
    // interior is found before the second wire's starting vertex.
    const Case cases[] = {
        {{4, 0}, {1, 2, 1}}, // bend point
        {{2, 0}, {1, 2, 0}}, // inside the first segment: the second wire's start comes later
        {{4, 3}, {1, 3, 0}}, {{4, 6}, {1, 3, 1}}, {{2, 2}, {2, 2, 0}},
        {{4, 7}, {0, 0, 0}}, {{5, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const WireAtPoint got = wireAtPoint(c.p);
        EXPECT_EQ((std::array{got.wire, got.position, got.isVertex}),
                  (std::array{c.hit.wire, c.hit.position, c.hit.isVertex}))
            << c.p.col << "," << c.p.row;
    }
}

TEST_F(Connectivity, TerminalsAtGridPointsFollowTheCode) {
    putPart(Kind::Rheostat, 4, 4, 51); // no right terminal
    putPart(Kind::DoubleThrow, 8, 4, 15);
    // Terminal names follow the code: code 51 has no right terminal, so 6,5 gives an empty string,
    // and the box centre 5,5 never holds a terminal.
    EXPECT_EQ(terminalAtGridPoint({4, 5}), "变阻器1左∧");
    EXPECT_EQ(terminalAtGridPoint({5, 4}), "变阻器1右∧");
    EXPECT_EQ(terminalAtGridPoint({6, 5}), "");
    EXPECT_EQ(terminalAtGridPoint({8, 5}), "双掷开关1右∧");
    EXPECT_EQ(terminalAtGridPoint({9, 4}), "双掷开关1左∧");
    EXPECT_EQ(terminalAtGridPoint({9, 6}), "双掷开关1右∨");
    EXPECT_EQ(terminalAtGridPoint({5, 5}), "");
}

} // namespace
