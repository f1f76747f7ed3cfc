// The cell of a real part: leads, stub, and the marks of the floating parts hanging on it.
#include "diagram/render/realElementCell.h"
#include "diagram/render/drawDiagramBlock.h"
#include "diagram/common/threeTerminalClass.h"

#include "platform/recordingCanvas.h"

#include <gtest/gtest.h>

namespace {

// Each line call's arguments, x1 y1 x2 y2, in drawing order.
std::vector<std::vector<int>> linesOf(const RecordingCanvas& c) {
    std::vector<std::vector<int>> out;
    for (const auto& call : c.callsOf("line"))
        out.push_back(call.args);
    return out;
}

// One floating-mark case: the cell's mode, stub direction, side and stub flag, the ellipse and
// text position expected (both empty when no mark is drawn), and 0xC0C0C0 when a grey pen is
// expected, 0 otherwise.
struct MarkCase {
    const char* terminal; // the part as entered
    const char* marked;   // the terminal in the floating node
    int mode;
    int stubDown;
    const char* side;
    bool stub;
    std::vector<int> ellipse; // empty: no mark
    std::vector<int> textAt;
    int colour;
};

} // namespace

// Cell 96 by 56 at (30, 30) has centre (78, 58), and the symbol spans 15 pixels each side, so the
// leads run 30 to 63 and 93 to 126.
TEST(RealElementCell, LeadsEndBesideTheSymbolAndOnTheCellEdges) {
    RecordingCanvas canvas;
    NodeList floating;
    drawRealElementCell(canvas, "电阻1∧", RealCell{30, 30, 96, 56, 0, 0, "", false}, floating, {});
    auto lines = linesOf(canvas);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (std::vector<int>{30, 58, 63, 58}));
    EXPECT_EQ(lines[1], (std::vector<int>{93, 58, 126, 58}));
    // A cell handed over between pixels: its right lead ends where its exact right edge falls,
    // not a cell width after its truncated left edge.
    RecordingCanvas between;
    // Left 30.75 and width 96.5 put the centre at 79, so the lead starts at 94, and the right edge
    // 127.25 gives 127 rather than 30 + 96 = 126.
    drawRealElementCell(between, "电阻1∧", RealCell{30.75, 30, 96.5, 56, 0, 0, "", false}, floating, {});
    EXPECT_EQ(linesOf(between)[1], (std::vector<int>{94, 58, 127, 58}));

    RecordingCanvas down;
    drawRealElementCell(down, "变阻器1◎", RealCell{30, 30, 96, 56, 0, 1, "左", true}, floating, {});
    // With the stub down the ◎ lead runs from the cell's bottom edge, 30 + 56 = 86, up to 10 below
    // the centre, 68.
    EXPECT_EQ(linesOf(down).back(), (std::vector<int>{78, 86, 78, 68}));
    // A value within a tiny distance of the next integer counts as that integer; 9.99 is still
    // truncated to 9.
    EXPECT_EQ(cellCentre(9.9999999999999), 10);
    EXPECT_EQ(cellCentre(9.99), 9);
}

TEST(RealElementCell, FloatingMarksStandAtTheTerminalOfTheirNode) {
    // Cell 96 x 56 at (30, 30): centre (78, 58); 3/8 of the width is 36.
    const MarkCase cases[] = {
        {"电阻1∧", "电阻1∧", 0, 0, "", false, {40, 45, 45, 50}, {40, 33}, 0xC0C0C0},
        {"电阻1∨", "电阻1∧", 0, 0, "", false, {112, 45, 117, 50}, {112, 33}, 0xC0C0C0},
        {"电阻1∧", "电阻1∨", 1, 0, "", false, {124, 56, 129, 61}, {124, 44}, 0},
        {"电阻1∧", "电阻1∨", 2, 0, "", false, {}, {}, 0},
        {"变阻器1◎", "变阻器1◎", 0, 0, "左", true, {86, 37, 91, 42}, {93, 39}, 0xC0C0C0},
        {"变阻器1◎", "变阻器1◎", 0, 1, "左", true, {86, 74, 91, 79}, {93, 76}, 0xC0C0C0},
        {"变阻器1◎", "变阻器1○", 0, 0, "左", true, {40, 66, 45, 71}, {46, 60}, 0xC0C0C0},
        {"变阻器1◎", "变阻器1●", 0, 0, "左", true, {112, 45, 117, 50}, {118, 42}, 0xC0C0C0},
        {"变阻器1◎", "变阻器1○", 0, 0, "", true, {}, {}, 0},
        {"变阻器1◎", "变阻器1∧", 0, 0, "左", true, {}, {}, 0},
    };
    // Entered at ∨ the ∧ terminal lies on the right, so the same mark moves from x 40 to 112; in
    // mode 1 the mark sits at the cell's right edge in black, and in mode 2 or when the marked
    // terminal is not on the part nothing is drawn.
    for (const auto& c : cases) {
        RecordingCanvas canvas;
        // Node 0 holds an unrelated terminal and must stay untouched; node 1 pairs another part's
        // terminal with the marked one, and the mark's text "2" is that node's one-based number.
        NodeList floating = {{"电灯9∧"}, {"其他1∨", c.marked}};
        drawRealElementCell(canvas, c.terminal, RealCell{30, 30, 96, 56, c.mode, c.stubDown, c.side, c.stub},
                            floating, {});
        auto ellipses = canvas.callsOf("ellipse");
        if (c.ellipse.empty()) {
            EXPECT_TRUE(ellipses.empty()) << c.terminal << " " << c.marked;
            EXPECT_EQ(floating[1].size(), 2u) << "an unmarked node stays for a later cell";
            continue;
        }
        ASSERT_EQ(ellipses.size(), 1u) << c.terminal << " " << c.marked;
        EXPECT_EQ(ellipses[0].args, c.ellipse) << c.terminal << " " << c.marked;
        auto texts = canvas.callsOf("text");
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back().text, "2");
        EXPECT_EQ(texts.back().args, c.textAt) << c.terminal << " " << c.marked;
        // Emptying the node is what keeps a later cell holding the same terminal from drawing its
        // number again.
        EXPECT_TRUE(floating[1].empty()) << "a marked node is emptied";
        EXPECT_EQ(floating[0].size(), 1u);
        // A grey mark must leave pen and text colour back at 0 for whatever is drawn next.
        EXPECT_EQ(canvas.penColour, 0);
        EXPECT_EQ(canvas.textColour, 0);
        bool greySeen = false;
        for (const auto& call : canvas.calls)
            if (call.op == "pen" && call.args[0] == 0xC0C0C0) greySeen = true;
        EXPECT_EQ(greySeen, c.colour == 0xC0C0C0) << c.terminal << " " << c.marked;
    }
}

// Drawing the same block twice gives one ellipse, because the first pass empties node 1 and the
// second finds nothing left to mark.
TEST(DiagramBlock, EachFloatingNumberIsDrawnOnceAcrossTheDiagram) {
    // A series of two lamps; node 1 holds both lamp terminals at their shared point.
    g_threeTerminalInfo.clear();
    VirtualElementTable table;
    table.append({"拟电源1", "*", {"", "电源1∧", ""}, {}, 0, 1, 1});
    table.append({"拟组件2", "-", {"电灯1∧", "电灯2∧"}, {}, 0, 2, 1});
    NodeList floating = {{"电灯1∨", "电灯2∧"}};
    RecordingCanvas canvas;
    drawDiagramBlock(canvas, "拟组件2∧", floating, {}, table, 30, 30, 192, 56);
    drawDiagramBlock(canvas, "拟组件2∧", floating, {}, table, 30, 30, 192, 56);
    EXPECT_EQ(canvas.callsOf("ellipse").size(), 1u);
    EXPECT_TRUE(floating[0].empty());
    EXPECT_EQ(canvas.penColour, 0);
    EXPECT_EQ(canvas.penWidth, 0);

    // A record drawn inside itself, a size without scale and an unknown marker draw nothing.
    VirtualElementTable broken;
    // Record 1's only member is its own ∧ terminal, so following it would draw the same record
    // again without end.
    broken.append({"拟组件1", "-", {"拟组件1∧"}, {}, 0, 1, 1});
    broken.append({"拟组件2", "-", {"电灯1∧"}, {}, 0, 0, 1});
    broken.append({"拟组件3", "┚", {"电灯1∧"}, {}, 0, 1, 1});
    for (const char* t : {"拟组件1∧", "拟组件2∧", "拟组件3∧"}) {
        RecordingCanvas c;
        drawDiagramBlock(c, t, NodeList{}, {}, broken, 0, 0, 96, 56);
        EXPECT_TRUE(c.callsOf("line").empty()) << t;
    }
}
