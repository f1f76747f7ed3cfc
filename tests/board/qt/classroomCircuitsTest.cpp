// Classroom circuits drawn by mouse on the board, each checked against the simplified diagram the
// board's "电路图" builds from it, read back from the picture. With VARISTELL_BOARD_LOOK naming a
// folder, the board and the diagram window are written there as pictures, to look at them as a
// teacher would.
#include "board/boardFixture.h"
#include "board/qt/boardWindowFixture.h"
#include "board/qt/drawingNets.h"
#include "diagram/common/threeTerminalClass.h"
#include "diagram/qt/diagramWindow.h"
#include "model/documentCommands.h"

#include <QDir>
#include <QLabel>

#include <functional>

namespace {

// Box entry numbers of the parts used, in the form chooseEntry and place take them.
constexpr int kSupply = 1, kSwitch = 2, kDoubleThrow = 3, kLamp = 4, kResistor = 6, kRheostat = 8,
              kGalvanometer = 10, kAmmeter = 11, kVoltmeter = 12;

// Adds two steps to the board fixture: turning a selected part, and checking the drawing against
// its diagram.
class ClassroomCircuits : public BoardWindowTest {
  protected:
    // Clicking the part with the select tool selects it; the panel label clicked next turns that
    // selection.
    void turn(GridPoint part, const char* label) {
        chooseTool("手绘_选择");
        click(at(part));
        QTest::mouseClick(boardChild<QLabel>(label), Qt::LeftButton);
    }
    // The board must report no problems before its diagram command builds the window. The nets
    // read back from the picture must then match those worked out from the junctions, with no line
    // through a part and no junction dot missing.
    void check(const char* name) {
        chooseTool("手绘_选择");
        EXPECT_EQ(boardProblems(), "");
        toolbarButton("电路图");
        QApplication::processEvents();
        ASSERT_NE(diagramWindow(), nullptr);
        const DrawingReading reading = readDiagramOfDrawing();
        EXPECT_EQ(describe(reading.nets), describe(netsOfDrawing()));
        EXPECT_EQ(reading.linesThroughParts, std::vector<std::string>{});
        EXPECT_EQ(reading.missingDots, std::vector<std::string>{});
        const QString folder = qEnvironmentVariable("VARISTELL_BOARD_LOOK");
        // Without the variable, nothing is written.
        if (folder.isEmpty()) return;
        const QDir dir(folder);
        board->grab().save(dir.filePath(QString::fromUtf8(name) + QStringLiteral("-board.png")));
        diagramWindow()->grab().save(dir.filePath(QString::fromUtf8(name) + QStringLiteral("-diagram.png")));
        // The drawing is saved there too, under the same name, so it can be opened again on the
        // board.
        saveDocumentPath(DocumentKind::Drawing,
                         dir.filePath(QString::fromUtf8(name) + QStringLiteral(".aip")).toStdString());
    }
};

TEST_F(ClassroomCircuits, TwoLampsInSeriesWithAnAmmeterAndAVoltmeter) {
    place(kSupply, {9, 12});
    place(kSwitch, {14, 12});
    place(kAmmeter, {5, 3});
    place(kLamp, {9, 3});
    place(kLamp, {13, 3});
    place(kVoltmeter, {13, 7});
    wire({{8, 12}, {2, 12}, {2, 3}, {4, 3}});
    wire({{6, 3}, {8, 3}});
    wire({{10, 3}, {12, 3}});
    wire({{14, 3}, {16, 3}, {16, 12}, {15, 12}});
    wire({{13, 12}, {10, 12}});
    wire({{12, 7}, {11, 7}, {11, 3}});
    wire({{14, 7}, {15, 7}, {15, 3}});
    // Double-clicking the switch changes its state before the check.
    doubleClick(at({14, 12}));
    check("series");
}

TEST_F(ClassroomCircuits, TwoLampsInParallelWithTheirMeters) {
    place(kSupply, {9, 12});
    place(kSwitch, {14, 12});
    place(kAmmeter, {4, 3});
    place(kLamp, {10, 3});
    place(kLamp, {10, 7});
    place(kVoltmeter, {10, 10});
    wire({{8, 12}, {2, 12}, {2, 3}, {3, 3}});
    wire({{5, 3}, {9, 3}});
    wire({{11, 3}, {15, 3}, {15, 12}});
    wire({{13, 12}, {10, 12}});
    wire({{9, 7}, {7, 7}, {7, 3}});
    wire({{11, 7}, {13, 7}, {13, 3}});
    wire({{9, 10}, {8, 10}, {8, 7}});
    wire({{11, 10}, {12, 10}, {12, 7}});
    check("parallel");
}

TEST_F(ClassroomCircuits, ARheostatAsAPotentiometer) {
    place(kSupply, {9, 12});
    place(kSwitch, {14, 12});
    place(kRheostat, {9, 6});
    place(kLamp, {6, 2});
    place(kVoltmeter, {6, 9});
    wire({{8, 12}, {3, 12}, {3, 6}, {8, 6}});
    wire({{10, 6}, {15, 6}, {15, 12}});
    wire({{13, 12}, {10, 12}});
    wire({{9, 5}, {9, 2}, {7, 2}});
    // Ends at 3,8, on the left wire that runs from 3,12 to 3,6, so it joins that wire mid-way
    // rather than at a terminal.
    wire({{5, 2}, {3, 2}, {3, 8}});
    wire({{5, 9}, {4, 9}, {4, 12}});
    // Ends at 9,4, on the wire rising from 9,5, which joins the voltmeter to it there.
    wire({{7, 9}, {8, 9}, {8, 4}, {9, 4}});
    check("potentiometer");
}

TEST_F(ClassroomCircuits, AStaircaseLightWithTwoDoubleThrowSwitches) {
    place(kSupply, {9, 2});
    place(kDoubleThrow, {6, 7});
    turn({6, 7}, "逆时针标签"); // its blade on the left, throwing up or down
    place(kDoubleThrow, {12, 7});
    turn({12, 7}, "顺时针标签"); // its blade on the right
    place(kLamp, {16, 5});
    turn({16, 5}, "顺时针标签");
    wire({{6, 6}, {6, 5}, {12, 5}, {12, 6}});
    wire({{6, 8}, {6, 9}, {12, 9}, {12, 8}});
    wire({{8, 2}, {2, 2}, {2, 7}, {5, 7}});
    wire({{13, 7}, {16, 7}, {16, 6}});
    wire({{16, 4}, {16, 2}, {10, 2}});
    // Both blades thrown up: the lamp lights.
    chooseTool("手绘_选择");
    // Five pixels above each switch's centre is the half that throws its blade up.
    doubleClick(at({6, 7}) + QPoint(0, -5));
    doubleClick(at({12, 7}) + QPoint(0, -5));
    check("staircase");
}

TEST_F(ClassroomCircuits, AWheatstoneBridgeWithAGalvanometer) {
    place(kResistor, {6, 3});
    place(kResistor, {12, 3});
    place(kResistor, {6, 11});
    place(kResistor, {12, 11});
    place(kGalvanometer, {9, 7});
    turn({9, 7}, "顺时针标签");
    place(kSupply, {9, 13});
    wire({{5, 3}, {3, 3}, {3, 11}, {5, 11}});
    wire({{7, 3}, {11, 3}});
    wire({{7, 11}, {11, 11}});
    wire({{13, 3}, {15, 3}, {15, 11}, {13, 11}});
    wire({{9, 6}, {9, 3}});
    wire({{9, 8}, {9, 11}});
    // The supply wires end mid-wire at 3,7 and 15,7, on the side wires of the bridge.
    wire({{8, 13}, {1, 13}, {1, 7}, {3, 7}});
    wire({{10, 13}, {17, 13}, {17, 7}, {15, 7}});
    check("bridge");
}

// The double-throw switch used through its two throws only, its pole free: in every state, with
// the supply's + drawn on either side, the diagram's blade rests on the throw the drawing closes.
TEST_F(ClassroomCircuits, ADoubleThrowSwitchThroughItsThrowsOnly) {
    place(kSupply, {4, 8});
    place(kDoubleThrow, {8, 4});
    place(kLamp, {12, 4});
    wire({{3, 8}, {3, 4}, {7, 4}});
    wire({{9, 4}, {11, 4}});
    wire({{13, 4}, {13, 8}, {5, 8}});
    chooseTool("手绘_选择");
    EXPECT_EQ(boardProblems(), "");
    // Each step double-clicks one half of the switch (none for the first step) and expects a
    // picture number: 9 at rest, 10 after the left half, 11 after the right, and 9 again after a
    // second right.
    const struct {
        int towards; // the half double-clicked: -1 left, 1 right, 0 none
        int code;
    } steps[] = {{0, 9}, {-1, 10}, {1, 11}, {1, 9}};
    for (const auto& step : steps) {
        // Eight pixels left or right of the switch's centre.
        if (step.towards != 0) doubleClick(at({8, 4}) + QPoint(8 * step.towards, 0));
        ASSERT_EQ(g_boardComponents.at(2).pictureNumber, step.code);
        for (int polarity : {0, 1}) {
            SCOPED_TRACE("code " + std::to_string(step.code) + " polarity " + std::to_string(polarity));
            // The global polarity is read both by the expected nets and by the diagram builder, so
            // both sides see the same supply orientation.
            g_powerPolarity = polarity;
            const std::string wanted = describe(netsOfDrawing());
            // Only the states other than 9 are expected to have a '*' in their described nets.
            EXPECT_EQ(wanted.find('*') != std::string::npos, step.code != 9) << wanted;
            EXPECT_EQ(describe(readDiagramOfDrawing().nets), wanted);
        }
    }
    // g_powerPolarity is global, so it is put back to 0 for the tests that follow.
    g_powerPolarity = 0;
}

} // namespace
