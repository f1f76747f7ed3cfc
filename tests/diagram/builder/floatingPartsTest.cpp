/*
 * Checks the floating-part helpers: their reversal, how the open supply terminal is found, how
 * each part's node is looked up, and how the numbered list is drawn.
 */
#include "diagram/builder/floatingParts.h"

#include "diagram/builder/builderFixture.h"
#include "platform/recordingCanvas.h"

namespace {

TEST(FloatingParts, TheLastPrunedIsNumberOne) {
    std::vector<FloatingPart> reversed{{"X∧", 1, 1}};
    // The given parts are appended in reverse after those already held.
    reverseElementList({{"A∧", 1, 1}, {"B∨", 2, 1}}, reversed);
    EXPECT_EQ(reversed, (std::vector<FloatingPart>{{"X∧", 1, 1}, {"B∨", 2, 1}, {"A∧", 1, 1}}));
}

TEST(FloatingParts, OpenPowerTerminalIsASupplyTerminalAloneInItsNode) {
    // Only a 拟电源1 terminal standing alone counts. A lone L∧ gives 0.
    EXPECT_EQ(hasOpenPowerTerminal({{"L∧", "拟电源1∨"}, {"拟电源1∧"}}), 1);
    EXPECT_EQ(hasOpenPowerTerminal({{"拟电源1∨"}}), 1);
    EXPECT_EQ(hasOpenPowerTerminal({{"拟电源1∧", "L∧"}, {"L∨", "拟电源1∨"}}), 0);
    EXPECT_EQ(hasOpenPowerTerminal({{"L∧"}, {}}), 0);
}

TEST(FloatingParts, EveryPartKeepsItsNumberEvenWhenItsNodeCannotBeFound) {
    Workspace w(NodeList{});
    const std::string series = w.add("-", {"L2∧", "L3∧"}, 2, 1);
    const NodeList prepared{{"电源1∧", "L1∧"}, {"L1∨", "R∧", "电源1∨"}};
    const std::vector<FloatingPart> reversed{
        {"L1∧", 1, 1}, {series + "∨", 2, 1}, {"R∧", 1, 1}, {"拟组件9∧", 1, 1}};
    NodeList nodes;
    collectFloatingNodes(reversed, prepared, w.table, nodes);
    // Each part gets one slot, in order. A terminal found in the prepared nodes gets its node. The
    // block's ∨ and the unknown 拟组件9 get empty slots.
    EXPECT_EQ(nodes, (NodeList{{"电源1∧", "L1∧"}, {}, {"L1∨", "R∧", "电源1∨"}, {}}));
}

TEST(FloatingParts, TheListIsNumberedWithADotBeforeEachPart) {
    RecordingCanvas canvas;
    BlockSpy spy;
    const std::vector<FloatingPart> reversed{{"L∧", 1, 1}, {"拟组件2∧", 2.5, 1.5}};
    NodeList marks{{"电源1∧", "L∧"}, {}};
    drawFloatingPartList(canvas, reversed, marks, {}, {}, {95, 115, 96, 56}, spy.drawer());
    std::vector<std::string> drawn;
    for (const auto& c : canvas.calls)
        if (c.op == "text" || c.op == "ellipse") drawn.push_back(c.describe());
    // Each number is 22 below its part's top, with a 5-pixel dot 4 lower. Parts scale by the unit,
    // so 2.5 by 1.5 draws 240 by 84, 15 below the previous row.
    EXPECT_EQ(drawn, (std::vector<std::string>{"text 30 95 \"相关编号游离电路：\"", "text 30 137 \"1\"",
                                               "ellipse 36 141 41 146", "text 30 222 \"2\"",
                                               "ellipse 36 226 41 231"}));
    EXPECT_EQ(canvas.textColour, 0);
    EXPECT_EQ(spy.calls, (std::vector<BlockCall>{{"L∧", 40, 115, 96, 56, 0, marks},
                                                 {"拟组件2∧", 40, 186, 240, 84, 0, marks}}));
}

} // namespace
