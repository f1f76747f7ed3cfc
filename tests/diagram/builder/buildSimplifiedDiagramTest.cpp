/*
 * Drives buildSimplifiedDiagram, buildSimplifiedDiagramWith and planSimplifiedDiagram on small
 * circuits built in the global model. It checks the outcome, the messages, the window size, the
 * blocks handed to the drawer and the lines drawn. The fixture's build passes DiagramBuildHooks
 * holding a plan and a BlockSpy drawer, so blocks are recorded rather than rendered. Unless the
 * plan already has an observer, build installs one that checks tableAndNodesAreSound after every
 * pass. FakeServices captures message boxes; TearDown also clears g_threeTerminalInfo and
 * g_powerPolarity, which builds read or fill.
 */
#include "diagram/builder/buildSimplifiedDiagram.h"

#include "diagram/builder/builderFixture.h"
#include "diagram/builder/diagramLayout.h"
#include "model/globals.h"
#include "platform/recordingCanvas.h"
#include "support/fakeServices.h"

namespace {

// The message text expected whenever a build ends as BeyondDrawingAbility.
constexpr std::string_view kBeyond = "您设计的电路超出了程序的绘图能力，如有必要请联系软件作者。";

// Sets only the id and kind. Wires name terminals as the id plus a mark, and they may name parts
// never added, as several tests below do.
void addPart(OneBased<ComponentRecord>& parts, std::string id, Kind kind) {
    ComponentRecord p;
    p.id = std::move(id);
    p.kind = std::move(kind);
    parts.append(p);
}
// Appends to g_wires, the wire list that source 1 builds from.
void addWire(std::string start, std::string end) {
    WireRecord w;
    w.start = std::move(start);
    w.end = std::move(end);
    g_wires.append(w);
}

class DiagramDriver : public ::testing::Test {
  protected:
    void SetUp() override { resetModel(); }
    void TearDown() override {
        resetModel();
        g_threeTerminalInfo.clear();
        g_powerPolarity = 0;
    }
    // Builds source 1 with the spy in place of the renderer and the passes the hooks name.
    // Every pass is checked against the invariants of the node list and the table.
    int build(DiagramPlanOptions plan = {}, int source = 1) {
        // Clears both records so that a second build in the same test is judged on its own calls.
        spy.calls.clear();
        canvas.reset();
        // A plan that brings its own observer keeps it; otherwise every pass is checked, named in
        // any failure.
        if (!plan.observer)
            plan.observer = [](const std::string& pass, int, const NodeList& nodes,
                               const VirtualElementTable& table, int counter) {
                EXPECT_TRUE(tableAndNodesAreSound(nodes, table, counter)) << pass;
            };
        DiagramBuildHooks hooks{std::move(plan), spy.drawer()};
        // The tests expect 0 when the diagram is drawn and 1 when it is refused.
        return buildSimplifiedDiagramWith(source, surface, &outcome, hooks);
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const auto& c : canvas.callsOf("line"))
            out.push_back(c.describe());
        return out;
    }
    FakeServices fake;
    RecordingCanvas canvas{800, 600};
    FixedCanvasSurface surface{canvas};
    BlockSpy spy;
    DiagramOutcome outcome{};
};

// No pass folds anything: what the driver does with the node list as prepared.
DiagramPlanOptions withoutFolds() {
    // The fold planner returns no passes whatever floating parts it is given, and the plan's third
    // value is 0.
    return {[](std::vector<FloatingPart>&) { return FoldingPasses{}; }, {}, 0};
}

// For both sources, the build returns 1, shows one Information message and never asks the surface
// for a window. The preset g_threeTerminalInfo entry is left as it was.
TEST_F(DiagramDriver, RefusesASourceWithoutPowerSupply) {
    addPart(g_components, "电灯1", Kind::Lamp);
    addPart(g_boardComponents, "电灯1", Kind::Lamp);
    g_threeTerminalInfo = {{"变阻器1", 0, 0, 0}};
    for (int source : {1, 2}) {
        fake.messages.shown.clear();
        EXPECT_EQ(buildSimplifiedDiagram(source, surface, &outcome), 1);
        EXPECT_EQ(outcome, DiagramOutcome::NoPowerSupply);
        ASSERT_EQ(fake.messages.shown.size(), 1u);
        EXPECT_EQ(fake.messages.shown[0].title, "提示：");
        EXPECT_EQ(fake.messages.shown[0].text, "没有元件与电源相连，与电源相连的电路，程序才画出电路图。");
        EXPECT_EQ(fake.messages.shown[0].icon, MessageIcon::Information);
    }
    EXPECT_EQ(surface.requests, 0);
    EXPECT_EQ(g_threeTerminalInfo.size(), 1u); // a build that finds no supply classifies nothing
}

// The supply alone becomes one block at (30, 30), 288 by 56, with flag 1. The first canvas call
// clears to 16777215 (0xFFFFFF), and no lines are drawn.
TEST_F(DiagramDriver, AnUnwiredSupplyIsDrawnAloneAtTheTop) {
    addPart(g_components, "电源1", Kind::PowerSupply);
    ASSERT_EQ(build(), 0);
    EXPECT_EQ(outcome, DiagramOutcome::Drawn);
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(surface.lastSize, (DiagramWindowSize{348, 200, 363, 277}));
    ASSERT_FALSE(canvas.calls.empty());
    EXPECT_EQ(canvas.calls.front().describe(), "clear 16777215");
    EXPECT_EQ(spy.calls, (std::vector<BlockCall>{{"拟电源1∧", 30, 30, 288, 56, 1, {}}}));
    EXPECT_TRUE(lines().empty());
}

TEST_F(DiagramDriver, ASupplyShortedByOneWireGetsALoopBeneathIt) {
    addPart(g_components, "电源1", Kind::PowerSupply);
    addWire("电源1∧", "电源1∨");
    ASSERT_EQ(build(), 0);
    // Same block, flag 0. The loop drops from the block's middle height, 30 + 28 = 58, at both
    // edges (30 and 30 + 288 = 318) down to 78, then joins them.
    EXPECT_EQ(spy.calls, (std::vector<BlockCall>{{"拟电源1∧", 30, 30, 288, 56, 0, {}}}));
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"line 30 58 30 78", "line 318 58 318 78", "line 30 78 318 78"}));
}

TEST_F(DiagramDriver, OneLoopThroughTheSupplyIsDrawnAboveTheSupplyRow) {
    // Through a binding post: its terminal leaves the diagram, the wires meeting there stay joined.
    addPart(g_components, "电源1", Kind::PowerSupply);
    addPart(g_components, "电灯1", Kind::Lamp);
    addPart(g_components, "接线柱1", Kind::BindingPost);
    addWire("电源1∧", "接线柱1∧");
    addWire("接线柱1∧", "电灯1∧");
    addWire("电灯1∨", "电源1∨");
    // The lamp's block takes the top row at y 30 and the supply's moves to y 106 = 30 + 56 + 20.
    // The side lines run from 58 to 134, the middle heights of the two rows. The binding post gets
    // no block.
    ASSERT_EQ(build(), 0);
    EXPECT_EQ(surface.lastSize, (DiagramWindowSize{348, 200, 363, 277}));
    EXPECT_EQ(spy.calls, (std::vector<BlockCall>{{"电灯1∧", 30, 30, 288, 56, 0, {}},
                                                 {"拟电源1∧", 30, 106, 288, 56, 0, {}}}));
    EXPECT_EQ(lines(), (std::vector<std::string>{"line 30 58 30 134", "line 318 58 318 134"}));

    g_powerPolarity = 1; // entered from the supply's other end
    // With polarity 1, every block's terminal takes the ∨ mark instead of ∧.
    ASSERT_EQ(build(), 0);
    EXPECT_EQ(spy.calls, (std::vector<BlockCall>{{"电灯1∨", 30, 30, 288, 56, 0, {}},
                                                 {"拟电源1∨", 30, 106, 288, 56, 0, {}}}));
}

// Source 2 reads the board: each junction joins wire starts and ends to terminals. The rheostat is
// classified as {"变阻器1", 4, 1, 0}, its first block is named by the plain ∧ mark, and the junction
// list is left untouched.
TEST_F(DiagramDriver, TheDrawingBoardBuildsFromItsJunctions) {
    addPart(g_boardComponents, "电源1", Kind::PowerSupply);
    addPart(g_boardComponents, "变阻器1", Kind::Rheostat);
    auto junction = [](std::vector<int> starting, std::vector<int> ending, TextList terminals) {
        JunctionRecord j;
        j.wiresStarting = std::move(starting);
        j.wiresEnding = std::move(ending);
        j.terminals = std::move(terminals);
        g_boardJunctions.append(j);
    };
    for (int id : {1, 2}) {
        WireRecord w;
        w.id = id;
        g_boardWires.append(w);
    }
    junction({1}, {}, {"电源1∧"});
    junction({}, {1}, {"变阻器1左∧"});
    junction({2}, {}, {"变阻器1右∨"});
    junction({}, {2}, {"电源1∨"});
    const auto boardBefore = g_boardJunctions;
    ASSERT_EQ(build({}, 2), 0);
    EXPECT_EQ(g_threeTerminalInfo, (std::vector<ThreeTerminalClass>{{"变阻器1", 4, 1, 0}}));
    EXPECT_EQ(spy.calls.at(0).terminal, "变阻器1∧");
    EXPECT_EQ(g_boardJunctions, boardBefore);
}

TEST_F(DiagramDriver, MoreThanTwoNodesLeftIsBeyondDrawing) {
    addPart(g_components, "电源1", Kind::PowerSupply);
    addWire("电源1∧", "电灯1∧");
    addWire("电灯1∨", "电阻1∧");
    addWire("电阻1∨", "电源1∨");
    // With no folds, the lamp and resistor leave more than two nodes, so the build returns 1
    // without a window. The title here has no colon, unlike the no-supply message.
    EXPECT_EQ(build(withoutFolds()), 1);
    EXPECT_EQ(outcome, DiagramOutcome::BeyondDrawingAbility);
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].title, "提示");
    EXPECT_EQ(fake.messages.shown[0].text, kBeyond);
    EXPECT_EQ(surface.requests, 0);
}

TEST_F(DiagramDriver, TwoNodesThatDoNotCloseOneLoopAreRefusedNotDrawnBlank) {
    // Two lamps across the supply, left unfolded: [拟电源1∧, 电灯1∧, 电灯2∧] and its ∨ twin, which
    // no layout can draw.
    addPart(g_components, "电源1", Kind::PowerSupply);
    addPart(g_components, "电灯1", Kind::Lamp);
    addPart(g_components, "电灯2", Kind::Lamp);
    for (const char* lamp : {"电灯1", "电灯2"}) {
        addWire("电源1∧", std::string(lamp) + "∧");
        addWire("电源1∨", std::string(lamp) + "∨");
    }
    EXPECT_EQ(build(withoutFolds()), 1);
    EXPECT_EQ(outcome, DiagramOutcome::BeyondDrawingAbility);
    EXPECT_EQ(fake.messages.shown.at(0).text, kBeyond);
    EXPECT_EQ(surface.requests, 0);
}

TEST_F(DiagramDriver, AFoldingLoopThatNeverSettlesIsRefused) {
    addPart(g_components, "电源1", Kind::PowerSupply);
    addWire("电源1∧", "电源1∨");
    // A single pass that always returns 1, so the folding never settles; the plan's third value is
    // 50.
    DiagramPlanOptions liar{
        [](std::vector<FloatingPart>&) {
            return FoldingPasses{{{"liar", [](NodeList&, VirtualElementTable&, int&) { return 1; }}}, {}};
        },
        {},
        50};
    EXPECT_EQ(build(liar), 1);
    EXPECT_EQ(outcome, DiagramOutcome::BeyondDrawingAbility);
    EXPECT_EQ(fake.messages.shown.at(0).text, kBeyond);
}

TEST_F(DiagramDriver, APlainMarkOnAThreeTerminalPartIsTheHalfItMeetsNotAFoldWithoutEnd) {
    // The part's plain mark and its 左∧ half on one supply terminal: classified, the half becomes
    // the very terminal the plain mark names, which then stood twice in one node.
    for (const auto& [id, kind] : {std::pair{"变阻器8", Kind::Rheostat}, {"双掷开关3", Kind::DoubleThrow}}) {
        resetModel();
        addPart(g_components, "电源1", Kind::PowerSupply);
        addPart(g_components, id, kind);
        addWire("电源1∧", std::string(id) + "∧");
        addWire("电源1∧", std::string(id) + "左∧");
        EXPECT_EQ(build(), 0) << id;
        EXPECT_EQ(outcome, DiagramOutcome::Drawn);
        ASSERT_EQ(spy.calls.size(), 2u);
        EXPECT_EQ(spy.calls[1].terminal, std::string(id) + "∧"); // hanging by one end
    }
}

// Two builds must give identical spy calls, canvas dumps and classifications. Two runs through the
// real renderer must also match, and the component and wire lists must be unchanged afterwards.
TEST_F(DiagramDriver, ABuildChangesNothingOfTheModelAndRepeatsExactly) {
    addPart(g_components, "电源1", Kind::PowerSupply);
    addPart(g_components, "变阻器1", Kind::Rheostat);
    addWire("电源1∧", "变阻器1左∧");
    addWire("变阻器1左∨", "电灯1∧");
    addWire("电灯1∨", "变阻器1右∨");
    addWire("变阻器1右∨", "电源1∨");
    const auto components = g_components;
    const auto wires = g_wires;
    build();
    const auto firstCalls = spy.calls;
    const auto firstCanvas = canvas.dump();
    const auto firstInfo = g_threeTerminalInfo;
    build();
    EXPECT_EQ(spy.calls, firstCalls);
    EXPECT_EQ(canvas.dump(), firstCanvas);
    EXPECT_EQ(g_threeTerminalInfo, firstInfo);
    // And through the renderer.
    RecordingCanvas first, second;
    FixedCanvasSurface firstSurface(first), secondSurface(second);
    buildSimplifiedDiagram(1, firstSurface);
    buildSimplifiedDiagram(1, secondSurface);
    EXPECT_EQ(first.dump(), second.dump());
    EXPECT_EQ(g_components, components);
    EXPECT_EQ(g_wires, wires);
}

TEST_F(DiagramDriver, InvariantsHoldAfterEveryPass) {
    // A staircase: two double-throw switches joined at both throws, a lamp between the poles.
    addPart(g_components, "电源1", Kind::PowerSupply);
    addWire("电源1∧", "双掷开关1左∨");
    addWire("双掷开关1左∧", "双掷开关2左∧");
    addWire("双掷开关1右∨", "双掷开关2右∨");
    addWire("双掷开关2左∨", "电灯1∧");
    addWire("电灯1∨", "电源1∨");
    // Counts the passes to prove the observer actually ran; planSimplifiedDiagram is called
    // directly, without the fixture's build.
    int passes = 0;
    DiagramPlanOptions watch;
    watch.observer = [&](const std::string& pass, int, const NodeList& nodes,
                         const VirtualElementTable& table, int counter) {
        ++passes;
        EXPECT_TRUE(tableAndNodesAreSound(nodes, table, counter)) << "after " << pass;
    };
    const DiagramPlan plan = planSimplifiedDiagram(1, watch);
    EXPECT_GT(passes, 0);
    EXPECT_EQ(plan.outcome, DiagramOutcome::Drawn);
    for (const auto& node : plan.result)
        EXPECT_FALSE(node.empty()); // the pruning drops empty nodes
}

// A lamp hanging from one supply terminal is floating part 1. Both blocks carry the same marks
// list; the lamp is drawn at (40, 115), 96 by 56. The heading text is written at (30, 95) and its
// number at (30, 137).
TEST_F(DiagramDriver, ALampOnOneSupplyTerminalIsListedAsFloatingPartOne) {
    addPart(g_components, "电源1", Kind::PowerSupply);
    addPart(g_components, "电灯1", Kind::Lamp);
    addWire("电源1∧", "电灯1∧");
    ASSERT_EQ(build(), 0);
    EXPECT_EQ(surface.lastSize, (DiagramWindowSize{348, 200, 363, 277}));
    const NodeList marks{{"电源1∧", "电灯1∧"}};
    EXPECT_EQ(spy.calls, (std::vector<BlockCall>{{"拟电源1∧", 30, 30, 288, 56, 1, marks},
                                                 {"电灯1∧", 40, 115, 96, 56, 0, marks}}));
    std::vector<std::string> texts;
    for (const auto& c : canvas.callsOf("text"))
        texts.push_back(c.describe());
    EXPECT_EQ(texts, (std::vector<std::string>{"text 30 95 \"相关编号游离电路：\"", "text 30 137 \"1\""}));
}

// The series ring folds into table entry 2, marked "-", while entry 1 has width 2.0. The first
// block belongs to that folded element and the supply sits below it at y 106.
TEST_F(DiagramDriver, ASeriesRingFoldsIntoOneBlockAboveTheSupplyAndItsSwitch) {
    addPart(g_components, "电源1", Kind::PowerSupply);
    addWire("电源1∧", "开关1∧");
    addWire("开关1∨", "电灯1∧");
    addWire("电灯1∨", "电阻1∧");
    addWire("电阻1∨", "电源1∨");
    DiagramPlan plan = planSimplifiedDiagram(1);
    ASSERT_EQ(plan.outcome, DiagramOutcome::Drawn);
    EXPECT_DOUBLE_EQ(plan.table.at(1).width, 2.0);
    ASSERT_EQ(plan.table.count(), 2); // parallel never takes the supply
    EXPECT_EQ(plan.table.at(2).marker, "-");
    ASSERT_EQ(build(), 0);
    ASSERT_EQ(spy.calls.size(), 2u);
    EXPECT_EQ(elementOfTerminal(spy.calls[0].terminal), "拟组件2");
    EXPECT_EQ(spy.calls[1], (BlockCall{"拟电源1∧", 30, 106, 288, 56, 0, {}}));
    EXPECT_EQ(surface.lastSize, (DiagramWindowSize{348, 200, 363, 277}));
}

// Without the spy, the real renderer runs and each of the three parts gets exactly one picture
// call.
TEST_F(DiagramDriver, TheRendererDrawsEveryPartOfTheLoopOnce) {
    addPart(g_components, "电源1", Kind::PowerSupply);
    addPart(g_components, "电灯1", Kind::Lamp);
    addPart(g_components, "电阻1", Kind::Resistor);
    addWire("电源1∧", "电灯1∧");
    addWire("电灯1∨", "电阻1∧");
    addWire("电阻1∨", "电源1∨");
    ASSERT_EQ(buildSimplifiedDiagram(1, surface, &outcome), 0);
    // Supply (one cell of two plates), lamp and resistor: one symbol picture each.
    EXPECT_EQ(canvas.callsOf("picture").size(), 3u);
}

} // namespace
