// A table far larger than the window, opened from a file: the canvas keeps images of the window's
// size only, and scrolled to its far content it shows exactly what drawing that view whole gives,
// and its parts are taken and dragged there at table coordinates. CTest runs it at pixel ratio 1
// and again at 2.
#include "mainWindowFixture.h"

#include "app/shellCommands.h"
#include "app/tableCanvas.h"
#include "app/tablePicture.h"
#include "area/edit/placement.h"
#include "area/geometry/componentGeometry.h"
#include "model/documentCommands.h"
#include "model/documentLimits.h"
#include "support/tempDir.h"

#include <QScrollArea>
#include <QScrollBar>

#include <cstring>
#include <functional>

namespace {

// With the box the annotation box gives a text of two to four characters.
AnnotationRecord note(Point at, int size, const char* text) {
    AnnotationRecord a;
    a.x = at.x;
    a.y = at.y;
    a.width = size * 6;
    a.height = size * 2;
    a.padWidth = size * 2;
    a.lineHeight = size * 4 / 3 + 3;
    a.font = FontRecord{0, 0, 0, 0, 0, size, "WenQuanYi Micro Hei"};
    a.colour = 0x0000FF;
    a.text = text;
    return a;
}

struct FarTable {
    const char* name;
    Point scrollTo;              // the view's top-left asked for (the window is small at ratio 2)
    std::function<void()> build; // besides a note near the top-left corner
    Point lamp = {-1, -1};       // a lamp to drag, when there is one
};

const FarTable kTables[] = {
    {"content at (8000, 6000)",
     {7990, 5990},
     [] {
         g_annotations.append(note({8000, 6000}, 9, "远处"));
         placeComponent(Kind::Lamp, 8040, 6080);
     },
     {8040, 6080}},
    {"content near (49 900, 49 900)",
     {49850, 49850},
     [] {
         g_annotations.append(note({49900, 49900}, 14, "远处"));
     }},
    // The text's box starts left of and above the view and reaches across it.
    {"a large font",
     {2420, 1310},
     [] {
         g_annotations.append(note({2400, 1300}, kMaxFontSize, "远处的字写得最大"));
     }},
};

class FarTableWindow : public MainWindowTest {
  protected:
    TableCanvas* canvas() const { return window->canvas(); }
    const BufferedImages& images() const { return canvas()->backCanvas()->images; }

    QSize viewportDevicePixels() const {
        const QSize view = child<QScrollArea>("实物滚动区")->viewport()->size();
        return (QSizeF(view) * canvas()->devicePixelRatioF()).toSize();
    }
    void expectImagesOfTheViewport() const {
        const QSize want = viewportDevicePixels();
        EXPECT_EQ(images().back().size(), want);
        EXPECT_EQ(images().front().size(), want);
        EXPECT_EQ(images().scratch().size(), want);
    }
    void scrollTo(Point p) const {
        auto* scroll = child<QScrollArea>("实物滚动区");
        scroll->horizontalScrollBar()->setValue(p.x);
        scroll->verticalScrollBar()->setValue(p.y);
        QApplication::processEvents();
    }
    // The view drawn whole, as a fresh canvas of the same place and density draws it.
    QImage wholeView() const {
        const QImage& like = images().front();
        QImage whole(like.size(), like.format());
        whole.setDevicePixelRatio(like.devicePixelRatio());
        drawTableOn(whole, images().deviceOrigin());
        return whole;
    }
    static int differingRows(const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return -1;
        int rows = 0;
        for (int y = 0; y < a.height(); ++y)
            rows += std::memcmp(a.constScanLine(y), b.constScanLine(y),
                                static_cast<std::size_t>(a.width()) * 4) != 0;
        return rows;
    }
    static long long inked(const QImage& image) {
        long long n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) != qRgb(255, 255, 255);
        return n;
    }
    // What the canvas paints where the view is.
    QImage painted() const {
        return canvas()->grab(canvas()->view()).toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(FarTableWindow, OpensWithImagesOfTheViewAndShowsFarContentWhenScrolledTo) {
    TempDir dir;
    for (const FarTable& table : kTables) {
        SCOPED_TRACE(table.name);
        resetModel();
        g_annotations.append(note({100, 100}, 9, "近处"));
        table.build();
        const std::string path = dir.file("far.aie");
        ASSERT_TRUE(saveDocumentPath(DocumentKind::Experiment, path)) << fake->messages.lastText();
        resetModel();
        ASSERT_TRUE(openDocumentPath(DocumentKind::Experiment, path)) << fake->messages.lastText();
        QApplication::processEvents();
        expectImagesOfTheViewport();
        EXPECT_EQ(differingRows(images().front(), wholeView()), 0);
        EXPECT_EQ(differingRows(painted(), images().front()), 0) << "the near note is painted";

        scrollTo(table.scrollTo);
        EXPECT_GE(canvas()->view().left(), table.scrollTo.x - 1000) << "scrolled far";
        expectImagesOfTheViewport();
        EXPECT_GT(inked(images().front()), 20) << "the far content is drawn";
        EXPECT_EQ(differingRows(images().front(), wholeView()), 0);
        EXPECT_EQ(differingRows(painted(), images().front()), 0);

        // The window made smaller and larger again: the images follow the viewport.
        const QSize size = window->size();
        for (const QSize& to : {size - QSize(90, 70), size}) {
            window->resize(to);
            QApplication::processEvents();
            expectImagesOfTheViewport();
            EXPECT_EQ(differingRows(images().front(), wholeView()), 0);
            EXPECT_EQ(differingRows(painted(), images().front()), 0);
        }

        if (table.lamp.x < 0) continue;
        // Taken and dragged where it lies on the table; then drawn again only in part.
        setExperimentTool(Tool::select());
        const QPoint from(table.lamp.x, table.lamp.y), to = from + QPoint(40, 25);
        QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas(), from + QPoint(20, 12));
        QTest::mouseMove(canvas(), to);
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, to);
        const ComponentRecord& lamp = g_components.at(1);
        EXPECT_EQ(QPoint(lamp.x + geometryOf(lamp)->width / 2, lamp.y + geometryOf(lamp)->height / 2), to);
        EXPECT_EQ(differingRows(images().front(), wholeView()), 0);
        EXPECT_EQ(differingRows(painted(), images().front()), 0);
    }
}

} // namespace
