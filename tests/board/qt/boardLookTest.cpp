// Draws classroom circuits on the board by mouse and writes the board and their simplified
// diagrams as pictures, to look at them as a teacher would. Runs only when VARISTELL_BOARD_LOOK
// names a folder.
#include "board/qt/boardWindowFixture.h"
#include "diagram/qt/diagramWindow.h"

#include <QDir>

namespace {

class BoardLook : public BoardWindowTest {
  protected:
    void SetUp() override {
        if (qEnvironmentVariable("VARISTELL_BOARD_LOOK").isEmpty())
            GTEST_SKIP() << "VARISTELL_BOARD_LOOK is not set";
        BoardWindowTest::SetUp();
    }
    // The board window, and the diagram the board's "电路图" builds from it.
    void save(const char* name) {
        const QDir folder(qEnvironmentVariable("VARISTELL_BOARD_LOOK"));
        board->grab().save(folder.filePath(QString::fromUtf8(name) + QStringLiteral("-board.png")));
        toolbarButton("电路图");
        QApplication::processEvents();
        if (QWidget* diagram = diagramWindow())
            diagram->grab().save(folder.filePath(QString::fromUtf8(name) + QStringLiteral("-diagram.png")));
    }
};

} // namespace

TEST_F(BoardLook, SeriesLampWithSwitchAndAmmeter) {
    place(1, {4, 11});
    place(2, {4, 3});
    place(4, {14, 3});
    place(11, {14, 11});
    wire({{5, 3}, {13, 3}});
    wire({{15, 3}, {16, 3}, {16, 11}, {15, 11}});
    wire({{13, 11}, {5, 11}});
    wire({{3, 11}, {2, 11}, {2, 3}, {3, 3}});
    chooseTool("手绘_选择");
    doubleClick(at({4, 3}));
    save("series");
}
