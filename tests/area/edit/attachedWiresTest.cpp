/*
 * Tests how the wires touching a component or one terminal are sorted into outgoing, incoming and
 * loose lists, and how dragging then moves them. Offsets always apply to the points saved at
 * collection time. The global lists filled by a collect call are what `offsetAttachedWires` and
 * `updateProbeLeads` read, so a collect must come first.
 */
#include "area/edit/attachedWires.h"
#include "area/edit/gestureState.h"
#include "area/edit/probes.h"
#include "editorFixture.h"

namespace {
// Reduces a list to its wire indices, in list order, for compact comparisons.
std::vector<int> indices(const AttachedWires& list) {
    std::vector<int> out;
    for (const auto& a : list)
        out.push_back(a.index);
    return out;
}
} // namespace

class AttachedWiresTest : public EditorTest {
  protected:
    AttachedWiresTest() {
        // The first of each kind, so the wire names below use the ids 变阻器1, 电灯1 and 多用表1.
        rheostat = put(Kind::Rheostat, 100, 100);
        lamp = put(Kind::Lamp, 400, 100);
        meter = put(Kind::Multimeter, 700, 100);
    }
    int rheostat = 0, lamp = 0, meter = 0;
};

TEST_F(AttachedWiresTest, ComponentWiresGoToTheirLists) {
    // `toLamp` starts at the rheostat, so it is outgoing; `fromLamp` ends there, so it is
    // incoming.
    const int toLamp = wire("变阻器1左∧", "电灯1∧");
    const int fromLamp = wire("电灯1∨", "变阻器1右∨");
    // Both ends on the rheostat, and `freeEnd` with an empty start: both belong in the loose list.
    const int selfWire = wire("变阻器1左∨", "变阻器1右∧");
    const int freeEnd = wire("", "变阻器1右∧", {50, 50});
    const int elsewhere = wire("电灯1∧", "", {}, {600, 300});
    // A multimeter probe lead ending on the rheostat, which none of the lists may take.
    WireRecord lead;
    lead.start = "多用表1∧";
    lead.end = "变阻器1左∧";
    g_wires.append(lead);
    AttachedWires from, to, loose;
    collectComponentWires("变阻器1", from, to, loose);
    EXPECT_EQ(indices(from), (std::vector<int>{toLamp}));
    EXPECT_EQ(indices(to), (std::vector<int>{fromLamp}));
    EXPECT_EQ(indices(loose), (std::vector<int>{selfWire, freeEnd}))
        << "the self wire once; the probe lead never";
    // Each entry keeps a copy of the wire's points and the name of its far end.
    EXPECT_EQ(from.front().points, g_wires.at(toLamp).points);
    EXPECT_EQ(from.front().end, "电灯1∧");
    (void)elsewhere;
}

TEST_F(AttachedWiresTest, WiresAtOneTerminal) {
    // Relative to the lamp's top terminal, `out` leaves it, `in` arrives at it, and `hanging`
    // leaves it with no far end.
    const int out = wire("电灯1∧", "变阻器1左∧");
    const int in = wire("变阻器1右∨", "电灯1∧");
    const int hanging = wire("电灯1∧", "", {}, {500, 300});
    // Touches the lamp only at its other terminal, so it belongs to no list.
    wire("电灯1∨", "变阻器1右∧");
    AttachedWires from, to, loose;
    collectWiresAtTerminal("电灯1∧", from, to, loose);
    EXPECT_EQ(indices(from), (std::vector<int>{out}));
    EXPECT_EQ(indices(to), (std::vector<int>{in}));
    EXPECT_EQ(indices(loose), (std::vector<int>{hanging}));
}

TEST_F(AttachedWiresTest, DraggedPartStretchesItsWiresAndMovesLooseOnes) {
    const int stretched = wire("电灯1∧", "变阻器1左∧");
    const int loose = wire("电灯1∨", "", {}, {600, 400});
    const auto before = g_wires.at(stretched).points;
    // Fills the global lists that `offsetAttachedWires` reads.
    collectComponentWires("电灯1", g_wiresFromTerminal, g_wiresToTerminal, g_looseWiresAtTerminal);
    offsetAttachedWires(30, 40);
    offsetAttachedWires(10, 20); // always from the saved points, never cumulative
    // Net effect is only the second offset: the stretched wire's lamp end moves by (10, 20) and
    // its rheostat end stays; the loose wire's free end goes from (600, 400) to (610, 420).
    const auto& s = g_wires.at(stretched).points;
    EXPECT_EQ(s.front(), (Point{before.front().x + 10, before.front().y + 20}));
    EXPECT_EQ(s.back(), before.back());
    EXPECT_EQ(g_wires.at(loose).points.back(), (Point{610, 420}));
}

TEST_F(AttachedWiresTest, ClipDragCarriesProbeTipsAndWiresHorizontally) {
    const int bench = put(Kind::TestBench, 100, 400);
    // The test bench's lower terminal, where its clip sits.
    const std::string terminal = part(bench).id + "∨";
    const Point a = anchor(terminal);
    const int w = wire(terminal, "电灯1∨");
    WireRecord lead;
    lead.start = "多用表1∨";
    lead.end = terminal;
    g_wires.append(lead);
    // Puts the black probe tip on the clip's anchor, so it counts as clipped there.
    part(meter).blackProbe = a;
    const Point red = part(meter).redProbe;
    collectWiresAtTerminal(terminal, g_wiresFromTerminal, g_wiresToTerminal, g_looseWiresAtTerminal);
    // The first update clears the dirty flag.
    g_probeLeadsDirty = 1;
    updateProbeLeads(terminal, -12);
    EXPECT_EQ(g_probeLeadsDirty, 0);
    // Offsets are taken from the anchor, not added up: x ends at a.x - 20, not a.x - 32, and y is
    // unchanged.
    updateProbeLeads(terminal, -20);
    EXPECT_EQ(part(meter).blackProbe, (Point{a.x - 20, a.y}));
    EXPECT_EQ(g_wires.at(w).points.front(), (Point{a.x - 20, a.y}));
    EXPECT_EQ(part(meter).redProbe, red) << "only the tip on the clip moves";
}
