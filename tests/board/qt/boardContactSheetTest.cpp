// Writes contact sheets of the drawing board's pictures, and boards drawn by the renderer with
// them (also as drawings, to open in the program), to look at them as a user would. Runs only
// when VARISTELL_CONTACT_SHEET names a folder.
#include "area/render/pictureCatalog.h"
#include "board/boardFixture.h"
#include "board/model/boardState.h"
#include "board/model/connectivity.h"
#include "board/qt/boardCanvas.h"
#include "board/qt/boardPictures.h"
#include "board/render/boardPictureTables.h"
#include "board/render/boardRenderTarget.h"
#include "board/render/boardSymbolLook.h"
#include "board/render/renderBoard.h"
#include "model/documentCommands.h"
#include "model/globals.h"
#include "model/symbolCodes.h"
#include "platform/qt/pictureTables.h"
#include "resources/qt/pictureLoader.h"
#include "support/fakeServices.h"
#include "support/fullBoard.h"

#include <QDir>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QImage sheetImage(int w, int h, qreal scale) {
    QImage out(qRound(w * scale), qRound(h * scale), QImage::Format_RGB32);
    out.setDevicePixelRatio(scale);
    out.fill(QColor(246, 246, 246));
    return out;
}

void put(QPainter& p, std::string_view table, int number, QPointF at, qreal zoom = 1) {
    const QImage& img = transparentPictureFromTable(std::string(table), number);
    const QSizeF size = img.deviceIndependentSize() * zoom;
    p.fillRect(QRectF(at, size), Qt::white);
    p.drawImage(QRectF(at, size), img);
}

// Every picture of the board's tables, numbered, and the program's two pointers.
QImage pictureSheet(qreal scale) {
    QImage out = sheetImage(16 * 74 + 20, 4 * 84 + 260, scale);
    QPainter p(&out);
    p.setFont(QFont(QStringLiteral("WenQuanYi Micro Hei"), 7));
    for (int code = 1; code <= kBoardSymbolCount; ++code) {
        const QPointF at(10 + (code - 1) % 16 * 74, 20 + (code - 1) / 16 * 84);
        p.setPen(Qt::black);
        p.drawText(at + QPointF(0, -4), QString::number(code));
        put(p, kBoardSymbolTable, code, at);
    }
    const qreal y = 20 + 4 * 84 + 10;
    for (int entry = 1; entry <= kBoardBoxIconCount; ++entry)
        put(p, kBoardBoxIconTable, entry, QPointF(10 + (entry - 1) % 8 * 90, y + (entry - 1) / 8 * 30));
    for (int n = 1; n <= 2; ++n)
        put(p, kBoardPagingArrowTable, n, QPointF(760 + n * 34, y));
    for (int n = 1; n <= 2; ++n)
        put(p, kBoardGridIconTable, n, QPointF(860 + n * 24, y + 6));
    for (int n = 1; n <= 2; ++n)
        put(p, kCursorTable, n, QPointF(930 + n * 44, y));
    // The 1x pictures again, four times as large, to see their pixels.
    for (int n = 1; n <= 8; ++n)
        put(p, kBoardBoxIconTable, n, QPointF(10 + (n - 1) * 150, y + 70), 2);
    return out;
}

// The symbols three times as large, pixel for pixel, to judge them at ratio 1.
QImage zoomSheet() {
    QImage out = sheetImage(8 * 184 + 10, 8 * 190 + 10, 1);
    QPainter p(&out);
    for (int code = 1; code <= kBoardSymbolCount; ++code) {
        const QPointF at(10 + (code - 1) % 8 * 184, 14 + (code - 1) / 8 * 190);
        p.drawText(at + QPointF(0, -2), QString::number(code));
        put(p, kBoardSymbolTable, code, at, 3);
    }
    return out;
}

// A part of the code's kind, numbered as the board numbers it, under the given name.
void addPart(int code, int col, int row, const char* label, int flag = 1) {
    ComponentRecord& c = g_boardComponents.at(putPart(*symbolCodeInfo(code)->kind, col, row, code));
    c.state1 = symbolCodeInfo(code)->state;
    c.label = label;
    c.labelFlag = flag;
}

void addWire(std::vector<Point> points, int colour = 0) {
    g_boardWires.append(WireRecord{++g_boardMaxWireId, std::move(points), colour, "", ""});
}

void emptyBoard() {
    resetModel();
    resetBoardView();
    resetBoardGestures();
}

// A classroom circuit and a row of every kind, drawn on the board's canvas by the renderer.
void buildScene() {
    emptyBoard();
    addPart(3, 0, 2, "E");
    addPart(5, 2, 0, "S");
    addPart(21, 6, 0, "L1");
    addPart(39, 10, 0, "A");
    addPart(32, 14, 2, "R");
    addPart(43, 6, 6, "V1");
    addPart(25, 10, 4, "R1");
    addPart(43, 2, 6, "W");
    addPart(27, 16, 5, "R2");
    // Wires meet as the board joins them: split where one ends on another, with dotted junctions.
    addWire({{1, 1}, {2, 1}});
    addWire({{4, 1}, {6, 1}});
    addWire({{8, 1}, {10, 1}});
    addWire({{12, 1}, {15, 1}, {15, 2}});
    addWire({{15, 4}, {15, 5}, {12, 5}});
    addWire({{10, 5}, {9, 5}});                // 6
    addWire({{9, 5}, {5, 5}, {5, 7}});         // 7
    addWire({{8, 7}, {9, 7}, {9, 5}});         // 8
    addWire({{1, 4}, {1, 7}});                 // 9
    addWire({{1, 7}, {1, 9}, {5, 9}, {5, 7}}); // 10
    addWire({{2, 7}, {1, 7}}, 0x0000FF);       // 11
    addWire({{5, 7}, {6, 7}});                 // 12
    g_boardJunctions.append(JunctionRecord{{9, 5}, 1, {7}, {6, 8}, {}});
    g_boardJunctions.append(JunctionRecord{{5, 7}, 1, {12}, {7, 10}, {}});
    g_boardJunctions.append(JunctionRecord{{1, 7}, 1, {10}, {9, 11}, {}});
    // Meters and motors with their names in the circles, then other kinds with names.
    const std::pair<int, const char*> circles[] = {{43, "V1"}, {39, "A2"}, {33, "M1"}, {35, "G3"}, {44, "W8"},
                                                   {41, "A"},  {45, "U"},  {38, "G"},  {34, "M"}};
    int col = 0;
    for (auto [code, label] : circles)
        addPart(code, col, 10, label), col += 2;
    const int others[] = {7, 10, 14, 16, 19, 24, 28, 51, 56};
    col = 0;
    for (int code : others)
        addPart(code, col, 12, "K2"), col += 2;
    AnnotationRecord note;
    note.x = 400;
    note.y = 250;
    note.lineHeight = 18;
    note.font.size = 11;
    note.colour = 0xC00000;
    note.text = "注：电压表V1测灯两端电压\r\n第二行";
    g_boardAnnotations.append(note);
    g_boardArrows.append(ArrowRecord{0, 255, 15, 3, 380, 260, -50, -40});
    for (int i = 1; i <= g_boardComponents.count(); ++i)
        autoConnectComponent(i);
}

// Names written outside the meters' and motors' circles, with wires leaving every terminal
// along the grid lines: a voltmeter wired across a lamp one row of cells above it, horizontal
// circles with wires up and down from both ends, upright ones with wires to both sides; an
// ammeter bridged by a wire along its box's top grid line, and one that wires pass over along
// that line and the one above.
void buildWiredNames() {
    emptyBoard();
    addPart(21, 0, 0, "L1");
    addPart(43, 0, 3, "V1");
    addWire({{0, 1}, {0, 4}});
    addWire({{2, 1}, {2, 4}});
    const std::pair<int, const char*> horizontal[] = {{39, "A12"}, {33, "M1"}, {36, "甲2"}};
    int col = 4;
    for (auto [code, label] : horizontal) {
        addPart(code, col, 3, label, label[0] & 0x80 ? 0 : 1);
        for (int x : {col, col + 2}) {
            addWire({{x, 4}, {x, 1}});
            addWire({{x, 4}, {x, 7}});
        }
        col += 4;
    }
    const std::pair<int, const char*> upright[] = {{45, "V12"}, {34, "M2"}};
    col = 1;
    for (auto [code, label] : upright) {
        addPart(code, col, 9, label);
        for (int y : {9, 11}) {
            addWire({{col + 1, y}, {col - 1, y}});
            addWire({{col + 1, y}, {col + 3, y}});
        }
        col += 6;
    }
    addPart(39, 16, 3, "A3");
    addWire({{16, 4}, {16, 3}, {18, 3}, {18, 4}});
    addPart(39, 16, 7, "A4");
    addWire({{15, 7}, {19, 7}});
    addWire({{15, 6}, {19, 6}});
}

QImage boardScene(qreal scale, BoardHabits habits) {
    g_boardShowNames = habits.showNames;
    g_boardNamesInCircle = habits.namesInCircle;
    g_boardShowPolarity = habits.showPolarity;
    QImage back(qRound(621 * scale), qRound(502 * scale), QImage::Format_RGB32);
    back.setDevicePixelRatio(scale);
    setBoardTarget({[&](const std::function<void(Canvas&)>& draw) { drawOnBoardImage(back, draw); }, {}});
    renderBoard();
    setBoardTarget({});
    return back;
}

// Also as a drawing, to open in the program.
void saveDrawing(const QString& path) {
    FakeServices fake;
    EXPECT_TRUE(saveDocumentPath(DocumentKind::Drawing, path.toStdString())) << fake.messages.lastText();
}

} // namespace

TEST(BoardContactSheet, WritesThePicturesAndABoard) {
    const QByteArray dir = qgetenv("VARISTELL_CONTACT_SHEET");
    if (dir.isEmpty()) GTEST_SKIP() << "set VARISTELL_CONTACT_SHEET to a folder to write the sheets";
    const QString folder = QString::fromLocal8Bit(dir) + QStringLiteral("/");
    QDir().mkpath(folder);
    for (qreal scale : {1.0, 2.0}) {
        loadPictureTable(kCursorTable, scale);
        loadBoardPictures(scale);
        const QString at = QStringLiteral("@%1x.png").arg(int(scale));
        EXPECT_TRUE(pictureSheet(scale).save(folder + "board-pictures" + at));
        if (scale == 1.0) {
            EXPECT_TRUE(zoomSheet().save(folder + "board-symbols-zoom@1x.png"));
        }
        buildScene();
        EXPECT_TRUE(boardScene(scale, {1, 1, 1}).save(folder + "board-scene" + at));
        EXPECT_TRUE(boardScene(scale, {1, 0, 1}).save(folder + "board-scene-outside" + at));
        if (scale == 1.0) saveDrawing(folder + "board-scene.aip");
        EXPECT_TRUE(boardScene(scale, {1, 0, 0}).save(folder + "board-scene-outside-no-polarity" + at));
        buildWiredNames();
        EXPECT_TRUE(boardScene(scale, {1, 0, 1}).save(folder + "board-names-wired" + at));
        if (scale == 1.0) saveDrawing(folder + "board-names-wired.aip");
        buildFullBoard();
        EXPECT_TRUE(boardScene(scale, {1, 1, 1}).save(folder + "board-full" + at));
    }
    emptyBoard();
    releaseBoardPictures();
}
