// A teacher's drawing made with the mouse on the real board window: parts, wires, the switch,
// turning, replacing, panning, annotations and arrows; saved, cleared and opened again; and the
// simplified diagram built from it.
#include "board/boardFixture.h"
#include "board/model/boardState.h"
#include "board/qt/boardWindowFixture.h"
#include "board/qt/drawingNets.h"
#include "diagram/qt/diagramWindow.h"
#include "model/documentFormat.h"
#include "model/documentModel.h"
#include "model/documentWriter.h"
#include "properties/qt/parameterDialog.h"
#include "support/tempDir.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <fstream>
#include <functional>

namespace {

// Box entries.
constexpr int kSupply = 1, kSwitch = 2, kLamp = 4, kBell = 5, kResistor = 6, kAmmeter = 11, kVoltmeter = 12,
              kAnnotation = 14, kArrow = 15;

class BoardDrawing : public BoardWindowTest {
  protected:
    void TearDown() override {
        if (board) {
            EXPECT_EQ(boardProblems(), "");
        }
        BoardWindowTest::TearDown();
    }
    // A supply, a switch, a lamp and an ammeter in series, a voltmeter across the lamp wired to
    // the middles of two wires.
    void drawSeriesCircuit() {
        place(kSupply, {4, 11});
        place(kSwitch, {4, 3});
        place(kLamp, {14, 3});
        place(kAmmeter, {14, 11});
        place(kVoltmeter, {14, 7});
        wire({{5, 3}, {13, 3}});
        wire({{15, 3}, {16, 3}, {16, 11}, {15, 11}});
        wire({{13, 11}, {5, 11}});
        wire({{3, 11}, {2, 11}, {2, 3}, {3, 3}});
        wire({{13, 7}, {11, 7}, {11, 3}});
        wire({{15, 7}, {16, 7}});
        chooseTool("手绘_选择");
    }
    // What a saved drawing holds.
    static std::string drawingText() { return writeDocumentText(documentFromModel(DocumentKind::Drawing)); }
    void clickLabel(const char* name) {
        auto* label = boardChild<QLabel>(name);
        ASSERT_NE(label, nullptr) << name;
        QTest::mouseClick(label, Qt::LeftButton);
    }
};

} // namespace

TEST_F(BoardDrawing, ASeriesCircuitDrawnByMouseIsWiredAndItsDiagramShowsTheSameNets) {
    drawSeriesCircuit();
    EXPECT_EQ(g_boardComponents.count(), 5);
    EXPECT_EQ(g_boardWires.count(), 8); // the voltmeter's two wires split the wires they end on
    EXPECT_EQ(boardProblems(), "");
    // The supply's positive plate and the meters' "+" are on their left.
    const Nets expected{{"电源+", "S1"}, {"S1", "L1", "V1+"}, {"L1", "V1-", "A1-"}, {"A1+", "电源-"}};
    EXPECT_EQ(describe(netsOfDrawing()), describe(expected));

    // The switch closes with a double-click.
    doubleClick(at({4, 3}));
    const ComponentRecord& s = g_boardComponents.at(2);
    EXPECT_EQ((std::array{s.pictureNumber, s.state1}), (std::array{6, 1}));

    // A wire being drawn is finished before the diagram is built, and stays with a free end.
    wire({{15, 3}, {15, 1}});
    toolbarButton("电路图");
    EXPECT_EQ(g_boardDrawingWire, 0);
    EXPECT_EQ(g_boardWires.count(), 9);
    QWidget* diagram = diagramWindow();
    ASSERT_NE(diagram, nullptr);
    EXPECT_EQ(diagram->windowTitle(), QStringLiteral("手绘图生成简化电路图"));
    EXPECT_EQ(g_diagramShown, 1);
    const DrawingReading reading = readDiagramOfDrawing();
    EXPECT_EQ(describe(reading.nets), describe(netsOfDrawing()));
    EXPECT_EQ(reading.linesThroughParts, std::vector<std::string>{});
}

TEST_F(BoardDrawing, WiredPartsTurnAndAPartDroppedOnAnotherReplacesIt) {
    drawSeriesCircuit();
    const Nets before = netsOfDrawing();
    // The lamp turned upright leaves the horizontal wire; turned back it joins it again.
    click(at({14, 3}));
    clickLabel("顺时针标签");
    EXPECT_NE(describe(netsOfDrawing()), describe(before));
    clickLabel("逆时针标签");
    EXPECT_EQ(describe(netsOfDrawing()), describe(before));
    // The supply mirrored keeps its two wires, with its poles swapped.
    click(at({4, 11}));
    clickLabel("左右翻标签");
    EXPECT_EQ(g_boardComponents.at(1).pictureNumber, 2);
    const Nets swapped{{"电源-", "S1"}, {"S1", "L1", "V1+"}, {"L1", "V1-", "A1-"}, {"A1+", "电源+"}};
    EXPECT_EQ(describe(netsOfDrawing()), describe(swapped));

    // A bell dragged onto the switch takes its place and its wires.
    place(kBell, {9, 12});
    chooseTool("手绘_选择");
    drag(at({9, 12}), at({4, 3}));
    EXPECT_EQ(g_boardComponents.count(), 5);
    const ComponentRecord& bell = g_boardComponents.at(g_boardSelected);
    EXPECT_EQ(bell.kind, Kind::Bell);
    EXPECT_EQ((std::array{bell.x, bell.y}), (std::array{3, 2}));
    EXPECT_EQ(describe(netsOfDrawing()).find("S1"), std::string::npos);
}

TEST_F(BoardDrawing, PanningAnnotationsAndArrows) {
    place(kResistor, {5, 5});
    // An annotation typed where the annotation tool pressed, stored by the next press.
    chooseEntry(kAnnotation);
    click(at({9, 9}));
    auto* box = boardChild<QTextEdit>("手绘注释编辑框");
    ASSERT_TRUE(box->isVisible());
    QTest::keyClicks(box, "R=10");
    click(at({12, 12}));
    ASSERT_EQ(g_boardAnnotations.count(), 1);
    EXPECT_EQ(g_boardAnnotations.at(1).text, "R=10");
    EXPECT_TRUE(box->isVisible()); // the second press opened a fresh box
    // An arrow dragged out with the arrow tool.
    chooseEntry(kArrow);
    EXPECT_FALSE(box->isVisible());
    drag(at({3, 10}), at({3, 10}) + QPoint(60, 0));
    ASSERT_EQ(g_boardArrows.count(), 1);
    EXPECT_EQ((std::array{g_boardArrows.at(1).dx, g_boardArrows.at(1).dy}), (std::array{60, 0}));

    // A drag on empty canvas with the select tool pans everything by whole cells.
    chooseTool("手绘_选择");
    const AnnotationRecord note = g_boardAnnotations.at(1);
    drag(at({15, 2}), at({15, 2}) + QPoint(45, -14));
    EXPECT_EQ((std::array{g_boardComponents.at(1).x, g_boardComponents.at(1).y}), (std::array{4 + 2, 4}));
    EXPECT_EQ(g_boardAnnotations.at(1).x, note.x + 60);
    EXPECT_EQ((std::array{g_boardPanX, g_boardPanY, g_boardPanning}), (std::array{0, 0, 0}));
}

TEST_F(BoardDrawing, ASavedDrawingOpensAgainAsItWasAndABadFileChangesNothing) {
    drawSeriesCircuit();
    chooseEntry(kAnnotation);
    click(at({9, 9}));
    QTest::keyClicks(boardChild<QTextEdit>("手绘注释编辑框"), "U=3V");
    const TempDir dir;
    const std::string path = dir.file("series.aip");
    fake->files.saveAnswers.push_back(path);
    toolbarButton("保存"); // commits the annotation first
    const std::string saved = drawingText();
    EXPECT_NE(saved.find("U=3V"), std::string::npos);

    toolbarButton("开始");
    EXPECT_TRUE(g_boardComponents.empty());
    EXPECT_TRUE(g_boardAnnotations.empty());
    fake->files.openAnswers.push_back(path);
    toolbarButton("打开");
    EXPECT_EQ(drawingText(), saved);
    EXPECT_TRUE(g_boardTool.is(ToolType::Select));

    // The canvas as a picture.
    fake->files.saveAnswers.push_back(dir.file("series"));
    fake->messages.answers = {false};
    toolbarButton("手绘图");
    QImage picture(QString::fromStdString(dir.file("series.bmp")));
    EXPECT_EQ(picture.size(), QSize(621, 502));
    EXPECT_EQ(fake->messages.shown.back().text, "成功保存手绘图，是否查看？");

    const std::string bad = dir.file("bad.aip");
    std::ofstream(bad) << "not a drawing";
    fake->files.openAnswers.push_back(bad);
    board->menuActions().openDrawing->trigger();
    EXPECT_EQ(drawingText(), saved);
    EXPECT_NE(fake->messages.lastText().find("bad.aip"), std::string::npos);
}

TEST_F(BoardDrawing, TheDeleteToolsDoubleClickOnEmptyCanvasAsksBeforeClearingTheDrawing) {
    drawSeriesCircuit();
    chooseEntry(kArrow);
    drag(at({8, 8}), at({8, 8}) + QPoint(40, 20));
    const std::string drawn = drawingText();
    chooseTool("手绘_删除");
    fake->messages.answers = {false};
    doubleClick(at({8, 13}));
    EXPECT_EQ(drawingText(), drawn);
    ASSERT_EQ(fake->messages.shown.size(), 1u);
    EXPECT_EQ(fake->messages.shown.back().text, "确定要删除所有导线、注释文字和箭头吗？");
    fake->messages.answers = {true};
    doubleClick(at({8, 13}));
    EXPECT_TRUE(g_boardWires.empty());
    EXPECT_TRUE(g_boardArrows.empty());
    EXPECT_EQ(g_boardComponents.count(), 5);
    // A double-click whose first click deleted something asks nothing.
    doubleClick(at({14, 3}));
    EXPECT_EQ(g_boardComponents.count(), 4);
    EXPECT_EQ(fake->messages.shown.size(), 2u);
}

TEST_F(BoardDrawing, TheNameBoxRenamesTheSelectedPartThroughTheParameterDialog) {
    auto* name = boardChild<QLineEdit>("名称编辑框");
    int runs = 0;
    setParameterDialogRunner([&](ParameterDialog& dialog) {
        ++runs;
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("修改手绘元件名称"));
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("参数编辑框"));
        edit->setFocus();
        edit->clear();
        edit->insert(QStringLiteral("l 9"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("确定修改按钮")), Qt::LeftButton);
    });
    chooseTool("手绘_选择");
    QTest::mouseClick(name, Qt::LeftButton); // nothing selected: no dialog
    EXPECT_EQ(runs, 0);
    place(kLamp, {9, 7});
    EXPECT_EQ(name->text(), QStringLiteral("L1"));
    QTest::mouseClick(name, Qt::LeftButton);
    setParameterDialogRunner(nullptr);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(g_boardComponents.at(1).label, "L9");
    EXPECT_EQ(name->text(), QStringLiteral("L9"));
    // The main window's own name box is not the board's.
    EXPECT_NE(child<QLineEdit>("名称编辑框")->text(), QStringLiteral("L9"));
}

TEST_F(BoardDrawing, APartsHelpLeavesThePanelWithThePart) {
    auto* help = boardChild<QLabel>("手绘元说明标签");
    auto* name = boardChild<QLineEdit>("名称编辑框");
    auto* category = boardChild<QLineEdit>("类别编辑框");
    // Name, category and help, all empty while nothing is selected, as on a new board.
    auto panel = [&] {
        return std::vector<std::string>{name->text().toStdString(), category->text().toStdString(),
                                        help->text().toStdString()};
    };
    EXPECT_EQ(panel(), std::vector<std::string>(3));
    const TempDir dir;
    const std::string other = dir.file("other.aip"), bad = dir.file("bad.aip");
    place(kLamp, {4, 4});
    fake->files.saveAnswers.push_back(other);
    toolbarButton("保存");
    std::ofstream(bad) << "not a drawing";
    const struct {
        const char* what;
        std::function<void()> act;
        bool kept;
    } ways[] = {
        {"another drawing opened",
         [&] {
             fake->files.openAnswers.push_back(other);
             board->menuActions().openDrawing->trigger();
         },
         false},
        {"a file that does not open",
         [&] {
             fake->files.openAnswers.push_back(bad);
             board->menuActions().openDrawing->trigger();
         },
         true},
        {"a new drawing", [&] { board->menuActions().newDrawing->trigger(); }, false},
        {"the switch deleted",
         [&] {
             chooseTool("手绘_删除");
             click(at({10, 10}));
         },
         false},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        place(kSwitch, {10, 10});
        chooseTool("手绘_选择");
        click(at({10, 10}));
        ASSERT_TRUE(help->text().startsWith(QStringLiteral("  用选择工具双击绘图区开关")));
        const std::vector<std::string> shown = panel();
        fake->messages.choices = {Answer::No}; // the placed switch is not saved
        way.act();
        EXPECT_EQ(panel(), way.kept ? shown : std::vector<std::string>(3));
    }
}
