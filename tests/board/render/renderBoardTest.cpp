/*
 * Tests renderBoard, which draws the whole board through the target installed with setBoardTarget,
 * along with boardSegmentPixels. The fixture resets the model, view and gestures, then installs a
 * target whose callback counts each show and hands a RecordingCanvas to the draw function. Each
 * test sets board globals (pan, grid flag, selection, drag and grab state) before rendering and
 * reads the recorded calls back. TearDown removes the target and resets again so these globals do
 * not leak into other tests.
 */
#include "board/render/renderBoard.h"

#include "board/model/boardState.h"
#include "board/render/boardRenderTarget.h"
#include "board/render/drawBoardWireSegment.h"
#include "model/globals.h"
#include "platform/recordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class RenderBoard : public ::testing::Test {
  protected:
    void SetUp() override {
        resetModel();
        resetBoardView();
        resetBoardGestures();
        // The first member receives the draw function and runs it on the fixture's canvas; the
        // second is left empty.
        setBoardTarget({[this](const std::function<void(Canvas&)>& draw) {
                            ++shown;
                            draw(canvas);
                        },
                        {}});
    }
    void TearDown() override {
        setBoardTarget({});
        resetModel();
        resetBoardGestures();
    }
    // Returns what g_boardComponents.append returns; every part gets label flag 1 and, by default,
    // the label "R1".
    int addPart(int code, int col, int row, std::string label = "R1") {
        ComponentRecord c;
        c.pictureNumber = code;
        c.x = col;
        c.y = row;
        c.label = std::move(label);
        c.labelFlag = 1;
        return g_boardComponents.append(c);
    }
    // Pictures in drawing order: number, x, y.
    std::vector<std::vector<int>> pictures() const {
        std::vector<std::vector<int>> out;
        for (const auto& p : canvas.callsOf("picture"))
            out.push_back({p.args[0], p.args[1], p.args[2]});
        return out;
    }
    RecordingCanvas canvas{621, 502}; // the window's design size: 18 x 14 cells from (40, 41)
    int shown = 0;
};

} // namespace

// The grid uses 30-pixel cells: 18 columns give 40 + 540 = 580 and 14 rows give 41 + 420 = 461. A
// pan of 7 must not move it.
TEST_F(RenderBoard, DottedGridInTwoGreysThatDoesNotPan) {
    g_boardPanX = 7;
    renderBoard();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(g_boardGridCols, 18);
    EXPECT_EQ(g_boardOriginY, 41);
    std::vector<std::vector<int>> lines;
    std::vector<int> colours;
    int colour = 0, style = 0;
    for (const auto& c : canvas.calls) {
        // Only the latest pen call counts; every line must be drawn with the dotted style.
        if (c.op == "pen") colour = c.args[0], style = c.args[2];
        if (c.op == "line") {
            lines.push_back(c.args);
            colours.push_back(colour);
            EXPECT_EQ(style, static_cast<int>(PenStyle::Dot));
        }
    }
    // First 15 horizontal lines from top to bottom, then 19 vertical lines from left to right. The
    // outermost lines checked are 0xC0C0C0 and the inner ones 0xECECEC.
    ASSERT_EQ(lines.size(), 15u + 19u);
    EXPECT_EQ(lines[0], (std::vector<int>{40, 41, 580, 41}));
    EXPECT_EQ(lines[14], (std::vector<int>{40, 461, 580, 461}));
    EXPECT_EQ(lines[15], (std::vector<int>{40, 41, 40, 461}));
    EXPECT_EQ(colours[0], 0xC0C0C0);
    EXPECT_EQ(colours[1], 0xECECEC);
    EXPECT_EQ(colours[16], 0xECECEC);
    EXPECT_EQ(colours[33], 0xC0C0C0);

    canvas.reset();
    g_boardGridShown = 0;
    // With the grid flag at 0, nothing at all is drawn as a line.
    renderBoard();
    EXPECT_TRUE(canvas.callsOf("line").empty());
}

// A horizontal or vertical segment gets one extra pixel at whichever end has the smaller
// coordinate. A slanted or zero-length segment is returned unchanged.
TEST(BoardWireSegment, LengthenedAtTheEndWithTheSmallerCoordinate) {
    const struct {
        Point from, to;
        BoardLine drawn;
    } cases[] = {
        {{100, 50}, {100, 110}, {{100, 49}, {100, 110}}}, // down: the start goes up
        {{100, 110}, {100, 50}, {{100, 110}, {100, 49}}}, // up: the end goes up
        {{40, 80}, {130, 80}, {{39, 80}, {130, 80}}},     // right: the start goes left
        {{130, 80}, {40, 80}, {{130, 80}, {39, 80}}},     // left: the end goes left
        {{40, 80}, {70, 110}, {{40, 80}, {70, 110}}},     // slanted: as it is
        {{40, 80}, {40, 80}, {{40, 80}, {40, 80}}},
    };
    for (const auto& c : cases) {
        const BoardLine l = boardSegmentPixels(c.from, c.to);
        EXPECT_EQ(l.from, c.drawn.from);
        EXPECT_EQ(l.to, c.drawn.to);
    }
}

TEST_F(RenderBoard, WiresInTheirColoursAndDotsOnlyWhereFlagged) {
    g_boardGridShown = 0;
    g_boardPanY = 5;
    // Cells map to pixels as (40 + 30·col, 41 + 30·row + panY). The in-progress wire has one
    // point, so it adds no line and only the two segments of wire 1 are drawn.
    g_boardWires.append(WireRecord{1, {{2, 5}, {2, 3}, {4, 3}}, 0x0000FF, "", ""});
    g_boardWireInProgress = WireRecord{2, {{6, 6}}, 0x00FF00, "", ""};
    // Only the junction whose second field is 1 gets a dot. The dot at (4, 3) is centred on (160,
    // 136), so it runs from 157 to 163.
    g_boardJunctions.append(JunctionRecord{{2, 5}, 0, {1}, {3}, {}});
    g_boardJunctions.append(JunctionRecord{{4, 3}, 1, {}, {1, 3}, {"电阻1∧"}});
    renderBoard();
    const auto lines = canvas.callsOf("line");
    ASSERT_EQ(lines.size(), 2u);
    // p(2, 5) = (100, 196) to one pixel above p(2, 3) = (100, 136), then right from (99, 136).
    EXPECT_EQ(lines[0].args, (std::vector<int>{100, 196, 100, 135}));
    EXPECT_EQ(lines[1].args, (std::vector<int>{99, 136, 160, 136}));
    const auto pens = canvas.callsOf("pen");
    EXPECT_TRUE(std::any_of(pens.begin(), pens.end(), [](const CanvasCall& c) {
        return c.args == std::vector<int>{0x0000FF, 2, 0};
    }));
    const auto dots = canvas.callsOf("ellipse");
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].args, (std::vector<int>{157, 133, 163, 139}));
    // The last brush call has argument 0.
    EXPECT_EQ(canvas.callsOf("brush").back().args, std::vector<int>{0});
}

TEST_F(RenderBoard, TheDraggedComponentIsDrawnLastAtTheDragPoint) {
    g_boardGridShown = 0;
    // Parts sit at columns 0, 2 and 4 of row 0. A picture is placed one pixel inside its cell
    // corner, so column 0 gives (41, 42).
    addPart(25, 0, 0);
    addPart(47, 2, 0);
    addPart(21, 4, 0);
    g_boardArrows.append(ArrowRecord{0, 0, 15, 3, 10, 10, 40, 0});
    g_boardSelected = 2;
    // With the drag flag set, part 2, the selected one, leaves its place and is drawn last at the
    // drag point plus one: (301, 251).
    g_boardComponentDragged = 1;
    g_boardDragX = 300;
    g_boardDragY = 250;
    renderBoard();
    EXPECT_EQ(pictures(), (std::vector<std::vector<int>>{{25, 41, 42}, {21, 161, 42}, {47, 301, 251}}));
    // After the arrows: nothing is drawn over it.
    std::size_t lastPolygon = 0, lastPicture = 0;
    for (std::size_t i = 0; i < canvas.calls.size(); ++i) {
        if (canvas.calls[i].op == "polygon") lastPolygon = i;
        if (canvas.calls[i].op == "picture") lastPicture = i;
    }
    EXPECT_GT(lastPicture, lastPolygon);

    canvas.reset();
    g_boardComponentDragged = 0;
    g_boardPanX = -30;
    renderBoard();
    // With no drag and a pan of -30, every picture moves 30 to the left: 41 becomes 11.
    EXPECT_EQ(pictures(), (std::vector<std::vector<int>>{{25, 11, 42}, {47, 71, 42}, {21, 131, 42}}));
}

TEST_F(RenderBoard, AnnotationsAndArrowsFollowTheOriginAndTheDrag) {
    g_boardGridShown = 0;
    AnnotationRecord note;
    note.x = 10;
    note.y = 20;
    note.lineHeight = 16;
    // "\r\n" splits the annotation into two text calls, each lineHeight (16) apart. With origin
    // (40, 41) and pan 3, they land at (53, 61) and (53, 77).
    note.text = "甲\r\n乙";
    g_boardAnnotations.append(note);
    g_boardArrows.append(ArrowRecord{0, 255, 15, 3, 100, 50, 60, 0});
    g_boardArrows.append(ArrowRecord{1, 0, 15, 3, 200, 50, 0, 60});
    g_boardPanX = 3;
    renderBoard();
    const auto texts = canvas.callsOf("text");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].args, (std::vector<int>{53, 61}));
    EXPECT_EQ(texts[1].args, (std::vector<int>{53, 77}));
    // The solid arrow's head at origin + tail + pan + vector.
    ASSERT_EQ(canvas.callsOf("polygon").size(), 1u);
    EXPECT_EQ(canvas.callsOf("polygon")[0].args[0], 40 + 100 + 3 + 60);

    canvas.reset();
    // The grabbed, dragged annotation is written exactly at the drag point, with no origin or pan
    // added, and is the very last call.
    g_boardGrabbedAnnotation = 1;
    g_boardAnnotationDragged = 1;
    g_boardDragX = 400;
    g_boardDragY = 300;
    renderBoard();
    ASSERT_EQ(canvas.callsOf("text").size(), 2u);
    EXPECT_EQ(canvas.callsOf("text")[0].args, (std::vector<int>{400, 300}));
    EXPECT_EQ(canvas.calls.back().op, "text");

    canvas.reset();
    // The rubber band's head sits at the raw arrow end (10, 90). The dragged arrow 1 keeps its
    // vector (60, 0), so its head is at 400 + 60 = 460 and 300.
    g_boardAnnotationDragged = 0;
    g_boardGrabbedArrow = 1;
    g_boardArrowDragged = 1;
    g_boardDrawingArrow = 1;
    g_boardPressX = 10;
    g_boardPressY = 10;
    g_boardArrowEndX = 10;
    g_boardArrowEndY = 90;
    renderBoard();
    const auto heads = canvas.callsOf("polygon");
    ASSERT_EQ(heads.size(), 2u); // the rubber band (solid by the board's setting), then the dragged arrow
    EXPECT_EQ((std::vector<int>{heads[0].args[0], heads[0].args[1]}), (std::vector<int>{10, 90}));
    EXPECT_EQ((std::vector<int>{heads[1].args[0], heads[1].args[1]}), (std::vector<int>{460, 300}));
}

TEST_F(RenderBoard, NothingWithoutATargetAndNoCrashOnStaleIndices) {
    // Without a target, renderBoard shows nothing and the callback never runs.
    setBoardTarget({});
    renderBoard();
    EXPECT_EQ(shown, 0);
    setBoardTarget({[this](const std::function<void(Canvas&)>& draw) { draw(canvas); }, {}});
    // Code 99 is out of range. Selection 5 and grabbed arrow 3 point past the end of their lists,
    // yet rendering must finish and draw no picture.
    addPart(99, 0, 0);
    g_boardSelected = 5;
    g_boardComponentDragged = 1;
    g_boardGrabbedArrow = 3;
    g_boardArrowDragged = 1;
    renderBoard();
    EXPECT_TRUE(canvas.callsOf("picture").empty());
}
