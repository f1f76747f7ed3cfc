/*
 * Checks layoutSimplifiedDiagram, which chooses a layout kind and a window size from a folded
 * plan. It also checks drawSimplifiedDiagram, which draws that layout through a canvas and a block
 * drawer. foldedPlan's table holds the supply and one "|" block, 拟组件2, of the given size, and
 * floatingNodes gets one empty slot per floating part. The unit is 96 by 56.
 */
#include "diagram/builder/diagramLayout.h"

#include "diagram/builder/builderFixture.h"
#include "platform/recordingCanvas.h"

namespace {

// A folded plan: the supply and, when given, a block of the given size across it.
DiagramPlan foldedPlan(NodeList result, double width, double height, std::vector<FloatingPart> reversed) {
    Workspace w(NodeList{});
    w.add("|", {"A1∧", "A2∧"}, width, height);
    DiagramPlan plan;
    plan.table = w.table;
    plan.counter = w.counter;
    plan.result = std::move(result);
    plan.reversed = std::move(reversed);
    plan.floatingNodes.resize(plan.reversed.size());
    return plan;
}

const NodeList kLoop{{"拟电源1∧", "拟组件2∧"}, {"拟组件2∨", "拟电源1∨"}};

TEST(DiagramLayout, WindowSizeOfBothLayouts) {
    struct Case {
        const char* name;
        NodeList result;
        double width, height;
        std::vector<FloatingPart> floating;
        DiagramLayoutKind kind;
        int winW, winH;
    };
    // Width is 60 plus 96 times the widest of the block and the floating parts, truncated, with
    // 348 as the least. For example, 4.5 gives 492 and 4.1 gives 453.
    const Case cases[] = {
        {"small loop", kLoop, 1, 1, {}, DiagramLayoutKind::Main, 348, 200},
        {"wide loop", kLoop, 4.5, 1, {}, DiagramLayoutKind::Main, 492, 200},
        {"loop with floating parts",
         kLoop,
         3.2,
         2.5,
         {{"A∧", 4.1, 1}, {"B∧", 1, 2}},
         DiagramLayoutKind::Main,
         453,
         474},
        {"supply alone", {{"拟电源1∧"}}, 1, 1, {{"A∧", 2, 1.5}}, DiagramLayoutKind::SupplyAlone, 348, 215},
        {"nothing left", {}, 1, 1, {}, DiagramLayoutKind::SupplyAlone, 348, 200},
        {"supply alone, five parts",
         {{"拟电源1∨"}, {"拟电源1∧", "拟组件2∧"}},
         1,
         1,
         std::vector<FloatingPart>(5, FloatingPart{"A∧", 4, 1}),
         DiagramLayoutKind::SupplyAlone,
         444,
         471},
        {"shorted supply", {{"拟电源1∨", "拟电源1∧"}}, 1, 1, {}, DiagramLayoutKind::ShortedSupply, 348, 200},
    };
    for (const auto& c : cases) {
        const DiagramLayout l =
            layoutSimplifiedDiagram(foldedPlan(c.result, c.width, c.height, c.floating), 0, {96, 56}, 5);
        EXPECT_EQ(l.kind, c.kind) << c.name;
        // The second pair is the window size plus 15 across and 82 down.
        EXPECT_EQ(l.size, (DiagramWindowSize{c.winW, c.winH, c.winW + 15, c.winH + 5 + 77})) << c.name;
    }
}

TEST(DiagramLayout, TheTopBlockIsThePartnerOfThePolaritysSupplyTerminal) {
    const DiagramPlan plan = foldedPlan(kLoop, 2, 1, {});
    // Polarity 0 picks the block terminal beside 拟电源1∧. Polarity 1 picks the one beside 拟电源1∨,
    // which also becomes the key.
    EXPECT_EQ(layoutSimplifiedDiagram(plan, 0, {96, 56}, 0).top, "拟组件2∧");
    EXPECT_EQ(layoutSimplifiedDiagram(plan, 1, {96, 56}, 0).top, "拟组件2∨");
    EXPECT_EQ(layoutSimplifiedDiagram(plan, 1, {96, 56}, 0).key, "拟电源1∨");
}

TEST(DiagramLayout, TwoNodesThatDoNotCloseOneLoopCannotBeLaidOut) {
    // A third element in the loop's node, or no 拟电源1∧ anywhere, makes the layout Undrawable.
    const NodeList undrawable[] = {
        {{"拟电源1∧", "拟组件2∧", "X∧"}, {"拟组件2∨", "X∨", "拟电源1∨"}},
        {{"拟电源1∨", "X∧"}, {"X∨", "Y∧"}}, // the ∧ key stands nowhere
    };
    for (const auto& nodes : undrawable)
        EXPECT_EQ(layoutSimplifiedDiagram(foldedPlan(nodes, 1, 1, {}), 0, {96, 56}, 0).kind,
                  DiagramLayoutKind::Undrawable);
}

TEST(DiagramLayout, MainLayoutPlacesTheBlockTheReturnLinesTheSupplyRowAndTheList) {
    const DiagramPlan plan = foldedPlan(kLoop, 3.2, 2.5, {{"A∧", 4.1, 1}, {"B∧", 1, 2}});
    const DiagramLayout l = layoutSimplifiedDiagram(plan, 0, {96, 56}, 0);
    RecordingCanvas canvas;
    BlockSpy spy;
    drawSimplifiedDiagram(canvas, plan, l, {96, 56}, spy.drawer());
    std::vector<std::string> drawn;
    for (const auto& c : canvas.calls)
        if (c.op == "line" || c.op == "text") drawn.push_back(c.describe());
    // Block and supply row are stretched to 393, which is 4.1 times 96 truncated. That places the
    // return lines at x 30 and 423. The supply row sits at 190, which is 30, plus the block's 140,
    // plus 20.
    EXPECT_EQ(drawn, (std::vector<std::string>{"line 30 100 30 218", "line 423 100 423 218",
                                               "text 30 235 \"相关编号游离电路：\"", "text 30 277 \"1\"",
                                               "text 30 376 \"2\""}));
    const NodeList marks{{}, {}};
    // The floating parts keep their own sizes at x 40. The second part starts 15 below the first's
    // 56-high row.
    EXPECT_EQ(spy.calls, (std::vector<BlockCall>{{"拟组件2∧", 30, 30, 393, 140, 0, marks},
                                                 {"拟电源1∧", 30, 190, 393, 56, 0, marks},
                                                 {"A∧", 40, 255, 4.1 * 96, 56, 0, marks},
                                                 {"B∧", 40, 326, 96, 112, 0, marks}}));
}

} // namespace
