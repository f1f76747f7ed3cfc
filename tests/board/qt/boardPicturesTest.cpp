/*
 * Checks the board's picture tables at device ratios 1 and 2, and what the renderer draws from
 * them. Each table must hold its count of pictures at their canvas sizes and ratio, and releasing
 * must empty them; the cursor table must give a bitmap brush and the eraser's hot spot. Symbol
 * pictures are checked for lead stubs only at the middles of terminal sides, for polarity marks
 * hidden exactly by the renderer's cover, and for names inside circles keeping off the circle.
 * SetUp loads the pictures and TearDown releases them; tests that swap or release the tables
 * reload them before drawing again.
 */
#include "board/qt/boardPictures.h"
#include "area/render/pictureCatalog.h"
#include "board/qt/boardCanvas.h"
#include "board/qt/boardSymbolDrawing.h"
#include "board/render/boardPictureTables.h"
#include "board/render/drawBoardSymbol.h"
#include "model/symbolCodes.h"
#include "platform/qt/pictureTables.h"
#include "resources/qt/pictureCursors.h"
#include "resources/qt/pictureLoader.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Threshold 250 counts any trace of ink, smoothed fringes included. There is no bounds check, so
// callers must stay inside the image.
bool ink(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 250;
}

// The code whose terminal sides a picture-only circle shows.
int sidesCode(int code) {
    // Codes below 59 map to themselves, 59 to 33 and 60 to 34; from 61 up, 26 is subtracted, so 61
    // gives 35 and 70 gives 44.
    return code == 59 ? 33 : code == 60 ? 34 : code >= 61 ? code - 26 : code;
}

// The picture is drawn directly on white at the given ratio rather than taken from the table. The
// polarity test registers these images in the table's place to get renders without marks.
QImage symbolWithoutMarks(int code, qreal scale) {
    QImage image(qRound(kBoardSymbolSize * scale), qRound(kBoardSymbolSize * scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter p(&image);
    drawBoardSymbolPicture(p, code, {2.0, false});
    return image;
}

// A part drawn by the renderer on a board image, its box at (20, 20).
QImage boardWith(int code, const char* label, BoardHabits habits, qreal scale) {
    QImage image(qRound(100 * scale), qRound(100 * scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    ComponentRecord c;
    c.pictureNumber = code;
    c.label = label;
    c.labelFlag = 1;
    drawOnBoardImage(image, [&](Canvas& canvas) { drawBoardSymbol(canvas, c, 20, 20, habits); });
    return image;
}

// The parameter is the device pixel ratio the pictures are loaded at.
class BoardPictures : public ::testing::TestWithParam<qreal> {
  protected:
    void SetUp() override { loadBoardPictures(GetParam()); }
    void TearDown() override { releaseBoardPictures(); }
    qreal scale() const { return GetParam(); }
};

} // namespace

TEST_P(BoardPictures, EveryTableHoldsItsPicturesAtTheirSizes) {
    const struct {
        std::string_view table;
        int count, width, height;
    } tables[] = {{kBoardSymbolTable, kBoardSymbolCount, kBoardSymbolSize, kBoardSymbolSize},
                  {kBoardBoxIconTable, kBoardBoxIconCount, kBoardBoxIconWidth, kBoardBoxIconHeight},
                  {kBoardPagingArrowTable, 2, kBoardPagingArrowWidth, kBoardPagingArrowHeight},
                  {kBoardGridIconTable, 2, kBoardGridIconSize, kBoardGridIconSize}};
    for (const auto& t : tables) {
        SCOPED_TRACE(std::string(t.table));
        // Asserted rather than expected, because the loop below reads pictures 1 to count.
        ASSERT_EQ(pictureTableSize(std::string(t.table)), t.count);
        for (int n = 1; n <= t.count; ++n) {
            const QImage& image = pictureFromTable(std::string(t.table), n);
            // The size is in canvas pixels, the device size divided by the ratio, so one expected
            // size serves both ratios.
            EXPECT_EQ(image.deviceIndependentSize().toSize(), QSize(t.width, t.height));
            EXPECT_EQ(image.devicePixelRatio(), scale());
            // A picture of one flat colour would count zero here; more than 10 differing pixels
            // shows something was drawn.
            int drawn = 0; // pixels unlike the corner's
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    drawn += image.pixel(x, y) != image.pixel(0, 0);
            EXPECT_GT(drawn, 10) << n;
        }
    }
    EXPECT_EQ(g_boardSymbolPictures.size(), static_cast<std::size_t>(kBoardSymbolCount));
    EXPECT_EQ(g_boardBoxIcons.size(), static_cast<std::size_t>(kBoardBoxIconCount));
    // Releasing is checked mid-test; TearDown then releases a second time, with the tables already
    // empty.
    releaseBoardPictures();
    EXPECT_TRUE(g_boardSymbolPictures.empty() && g_boardBoxIcons.empty());
    EXPECT_EQ(pictureTableSize(std::string(kBoardSymbolTable)), 0);
    EXPECT_EQ(pictureTableSize(std::string(kBoardGridIconTable)), 0);

    // Loaded explicitly at the test's ratio after the release above.
    loadPictureTable(kCursorTable, scale());
    EXPECT_EQ(brushCursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(eraserCursor().hotSpot(), QPoint(kEraserHotX, kEraserHotY));
}

TEST_P(BoardPictures, LeadsReachTheMiddlesOfTheTerminalSidesAndNothingElseTheBorder) {
    const int n = qRound(kBoardSymbolSize * scale());
    // The stub spans canvas pixels 28 and 29: device pixels 28 and 29 at ratio 1, and 56 to 59 at
    // ratio 2.
    const int middle0 = qRound(28 * scale()), middle1 = qRound(30 * scale()); // pixels 28 and 29
    for (int code = 1; code <= kBoardSymbolCount; ++code) {
        SCOPED_TRACE(code);
        const QImage& image = pictureFromTable(std::string(kBoardSymbolTable), code);
        // Picture-only circles take their terminal sides from another code.
        const SymbolCodeInfo* info = symbolCodeInfo(sidesCode(code));
        ASSERT_TRUE(info);
        for (Side side : kSides) {
            std::vector<int> inked;
            for (int i = 0; i < n; ++i) {
                // Walks the side's border: column 0 or n-1 for left and right, row 0 or n-1 for
                // top and bottom.
                const int x = side == Side::Left ? 0 : side == Side::Right ? n - 1 : i;
                const int y = side == Side::Top ? 0 : side == Side::Bottom ? n - 1 : i;
                if (ink(image, x, y)) inked.push_back(i);
            }
            std::vector<int> expected;
            // A side without a terminal expects no ink at all on its border.
            if (info->hasSide(side))
                for (int i = middle0; i < middle1; ++i)
                    expected.push_back(i);
            EXPECT_EQ(inked, expected) << "side " << static_cast<int>(side);
        }
    }
}

TEST_P(BoardPictures, PolarityMarksLieExactlyUnderTheRenderersCover) {
    std::vector<QImage> plain;
    for (int code = 1; code <= kBoardSymbolCount; ++code)
        plain.push_back(symbolWithoutMarks(code, scale()));
    for (int code : {35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46}) {
        for (const char* label : {"", "X1"}) { // the meter's picture, and its empty circle
            SCOPED_TRACE(std::to_string(code) + " " + label);
            const QImage shown = boardWith(code, label, {1, 1, 1}, scale());
            const QImage hidden = boardWith(code, label, {1, 1, 0}, scale());
            // The mark-free pictures replace the table only for this one render; the reload after
            // it restores the real pictures for the next pass.
            registerPictureTable(std::string(kBoardSymbolTable), plain);
            const QImage unmarked = boardWith(code, label, {1, 1, 1}, scale());
            loadBoardPictures(scale());
            // Every mark covered; of the rest at most a smoothed fringe touched at a denser ratio.
            int surviving = 0, erased = 0;
            for (int y = 0; y < hidden.height(); ++y)
                for (int x = 0; x < hidden.width(); ++x) {
                    // A pixel inked with marks hidden but blank in the mark-free render is a mark
                    // left uncovered.
                    surviving += ink(hidden, x, y) && !ink(unmarked, x, y);
                    // A solid pixel of the mark-free render turned light means the cover reached
                    // past the marks.
                    erased += qGray(unmarked.pixel(x, y)) < 128 && qGray(hidden.pixel(x, y)) >= 128;
                }
            EXPECT_EQ(surviving, 0);
            EXPECT_EQ(erased, 0);
            // At ratio 1, hiding the marks must give exactly the mark-free image, fringes
            // included.
            if (scale() == 1.0) {
                EXPECT_EQ(hidden, unmarked);
            }
            // ... and each of the three marks was there.
            for (const BoardLine& cover : boardPolarityLines(code)) {
                bool marked = false;
                for (int x = cover.from.x; x <= cover.to.x; ++x)
                    for (int y = cover.from.y; y <= cover.to.y; ++y)
                        marked = marked || ink(shown, qRound((20 + x) * scale()), qRound((20 + y) * scale()));
                EXPECT_TRUE(marked) << cover.from.x << "," << cover.from.y;
            }
        }
    }
}

TEST_P(BoardPictures, NamesWrittenInsideACircleKeepClearOfIt) {
    for (int code : {33, 34, 35, 36, 37, 38}) {
        // The circle alone, drawn by its circle code with no name.
        const QImage circle = boardWith(boardCircleCode(code), "", {1, 1, 1}, scale());
        for (const char* label : {"V1", "A2", "M1", "W", "U"}) { // 14 pt bold with a subscript; 17 pt
            SCOPED_TRACE(std::to_string(code) + " " + label);
            // The name is drawn with the pictures released, and they are reloaded before the next
            // circle is drawn.
            releaseBoardPictures();
            const QImage text = boardWith(code, label, {1, 1, 1}, scale());
            loadBoardPictures(scale());
            // Inside the box, away from the stubs at its edges, no solid pixel of the name lies on
            // or beside a solid pixel of the circle (their smoothed fringes may meet).
            const int lo = qRound(23 * scale()), hi = qRound(77 * scale());
            auto solid = [](const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; };
            int namePixels = 0, touching = 0;
            for (int y = lo; y < hi; ++y)
                for (int x = lo; x < hi; ++x) {
                    namePixels += ink(text, x, y) ? 1 : 0;
                    // Counts solid name pixels lying on or directly beside a solid circle pixel;
                    // fringes below the 128 threshold are ignored.
                    if (solid(text, x, y))
                        touching += solid(circle, x, y) || solid(circle, x - 1, y) ||
                                    solid(circle, x + 1, y) || solid(circle, x, y - 1) ||
                                    solid(circle, x, y + 1);
                }
            EXPECT_EQ(touching, 0);
            // Guards against passing only because no name was drawn.
            EXPECT_GT(namePixels, 20);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratio, BoardPictures, ::testing::Values(1.0, 2.0));
