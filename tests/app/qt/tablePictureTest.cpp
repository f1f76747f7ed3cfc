// The table saved as a picture is drawn band by band: the file must hold what one drawing of the
// whole table gives, however the bands cut pictures, text and wires.
#include "mainWindowFixture.h"
#include "tableFixture.h"

#include "app/shellCommands.h"
#include "app/tableCanvas.h"
#include "app/tablePicture.h"
#include "area/render/renderArea.h"
#include "platform/qt/bmpWriter.h"
#include "resources/qt/pictureLoader.h"
#include "support/fullTable.h"
#include "support/tempDir.h"

#include <QBuffer>
#include <QImage>

namespace {

// The table as the canvas draws it, in one piece.
QImage wholeTable(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    drawTableOn(image);
    return image;
}

// Antialiased edges of long lines and polygons come out a few levels apart where a band cuts
// them: the painter steps along an edge from the first row it draws on, which is the band's top.
constexpr int kEdgeLevels = 8;

// Empty when alike, else where they first differ and how many pixels do.
std::string difference(const QImage& saved, const QImage& whole) {
    if (saved.size() != whole.size())
        return "sizes " + std::to_string(saved.width()) + "x" + std::to_string(saved.height());
    const QImage a = saved.convertToFormat(QImage::Format_RGB32);
    long differing = 0;
    std::string first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = whole.pixel(x, y);
            const int apart = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                        std::abs(qBlue(p) - qBlue(q))});
            if (apart > kEdgeLevels && differing++ == 0)
                first = "first at " + std::to_string(x) + "," + std::to_string(y);
        }
    return differing == 0 ? "" : first + ", " + std::to_string(differing) + " pixels";
}

// Every kind, the lesson's annotations, and a heading large enough to be filled as outlines.
void buildExportedTable() {
    buildEveryKindTable();
    addFullTableAnnotations();
    AnnotationRecord heading;
    heading.font = FontRecord{0, 1, 0, 1, 0, 64, "黑体"};
    heading.lineHeight = 90;
    heading.x = 300;
    heading.y = 1010;
    heading.colour = 0x2040C0;
    heading.text = "欧姆定律 R";
    g_annotations.append(heading);
}

} // namespace

TEST(TablePicture, BandsGiveTheWholeDrawing) {
    ASSERT_TRUE(loadMainWindowPictures(1.0));
    resetModel();
    resetGestureState();
    buildExportedTable();
    const QSize size(2100, 1500);
    const QImage whole = wholeTable(size);
    // Bands of 37 rows cut every picture, label, wire and annotation somewhere.
    for (int rows : {37, 600}) {
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        ASSERT_TRUE(writeBmpInBands(file, size, rows, drawTableBand));
        EXPECT_EQ(difference(QImage::fromData(file.data(), "BMP"), whole), "") << rows << " rows a band";
    }
    resetModel();
}

using TablePictureExport = MainWindowTest;

TEST_F(TablePictureExport, SavesAllTheCanvasScrollsOver) {
    buildExportedTable();
    renderArea(0);
    const QSize canvas = window->canvas()->size();
    ASSERT_GT(canvas.width(), window->canvas()->visibleRegion().boundingRect().width());
    ASSERT_GT(canvas.height(), window->canvas()->visibleRegion().boundingRect().height());
    TempDir dir;
    fake->files.saveAnswers.push_back(dir.file("实验台"));
    saveCanvasPicture(1);
    ASSERT_EQ(fake->messages.shown.size(), 1u);
    EXPECT_EQ(fake->messages.shown[0].text, "成功保存实物图，是否查看？");
    const QImage saved(QString::fromStdString(dir.file("实验台.bmp")), "BMP");
    EXPECT_EQ(difference(saved, wholeTable(canvas)), "");
}
