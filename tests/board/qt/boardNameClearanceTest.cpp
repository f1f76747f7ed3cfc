// Every name on the drawing board stands clear of its symbol: between the box of the name's ink
// and any pixel of the symbol's strokes, polarity marks and lead stubs lies at least one blank
// pixel (inside a circle: between the solid pixels of name and circle), for every code that
// writes a name, with names inside and outside the circles and the marks shown or hidden, for
// short and two-digit names and names typed in Chinese, drawn on real images at ratio 1 and 2.
#include "board/qt/boardCanvas.h"
#include "board/qt/boardPictures.h"
#include "board/render/drawBoardSymbol.h"
#include "model/globals.h"
#include "model/kind.h"
#include "model/symbolCodes.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

constexpr int kBox = 30;   // the box's top-left on the test image, room for names beyond it
constexpr int kSize = 120; // the image, in canvas pixels

QImage blank(qreal scale) {
    QImage image(qRound(kSize * scale), qRound(kSize * scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    return image;
}

void prepare(Canvas& canvas) {
    canvas.setTextColour(0);
    canvas.setFont(g_defaultFont);
    canvas.setPen(0, 2, PenStyle::Solid);
}

// The symbol as the board draws it for the component, without its name: the picture its look
// chooses (the empty circle when the name goes inside), the marks or their cover, the stubs.
QImage symbolOf(const ComponentRecord& c, const BoardSymbolLook& look, const BoardHabits& habits,
                qreal scale) {
    QImage image = blank(scale);
    ComponentRecord shown = c;
    shown.pictureNumber = look.picture;
    shown.label.clear();
    drawOnBoardImage(image, [&](Canvas& canvas) {
        prepare(canvas);
        drawBoardSymbol(canvas, shown, kBox, kBox, habits);
        drawBoardLeads(canvas, c, kBox, kBox);
    });
    return image;
}

QImage nameOf(const ComponentRecord& c, const BoardHabits& habits, qreal scale) {
    QImage image = blank(scale);
    drawOnBoardImage(image, [&](Canvas& canvas) {
        prepare(canvas);
        drawBoardComponentName(canvas, c, kBox, kBox, habits);
    });
    return image;
}

// Any trace of ink, smoothed fringes included; or only the solid core of a stroke.
bool inked(const QImage& image, int x, int y, int below = 250) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < below;
}

QRect inkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (inked(image, x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

// The fewest blank device pixels between the box and a pixel of the symbol.
int blankPixelsBetween(const QRect& box, const QImage& symbol) {
    int fewest = 1 << 20;
    for (int y = 0; y < symbol.height(); ++y)
        for (int x = 0; x < symbol.width(); ++x) {
            if (!inked(symbol, x, y)) continue;
            const int dx = x < box.left() ? box.left() - x : x > box.right() ? x - box.right() : 0;
            const int dy = y < box.top() ? box.top() - y : y > box.bottom() ? y - box.bottom() : 0;
            fewest = std::min(fewest, std::max(dx, dy) - 1);
        }
    return fewest;
}

// The fewest blank device pixels between solid pixels of the name and of the symbol (up to
// `enough`): a name inside a circle has the round all about its box, and at ratio 1 their
// smoothed fringes may meet.
int blankPixelsBetweenInk(const QImage& name, const QImage& symbol, int enough) {
    int fewest = enough;
    for (int y = 0; y < name.height(); ++y)
        for (int x = 0; x < name.width(); ++x) {
            if (!inked(name, x, y, 128)) continue;
            for (int dy = -fewest; dy <= fewest; ++dy)
                for (int dx = -fewest; dx <= fewest; ++dx)
                    if (inked(symbol, x + dx, y + dy, 128))
                        fewest = std::min(fewest, std::max(std::abs(dx), std::abs(dy)) - 1);
        }
    return fewest;
}

class BoardNames : public ::testing::TestWithParam<qreal> {
  protected:
    void SetUp() override {
        loadBoardPictures(GetParam());
        g_defaultFont.face = "WenQuanYi Micro Hei"; // the program's face, as the window sets it
    }
    void TearDown() override {
        releaseBoardPictures();
        resetModel();
    }
};

} // namespace

TEST_P(BoardNames, ClearOfTheirSymbols) {
    const qreal scale = GetParam();
    const int clearance = qRound(scale); // one blank pixel of the canvas
    for (int code = 1; code <= kSymbolCodeCount; ++code) {
        const SymbolCodeInfo* info = symbolCodeInfo(code);
        if (!info->kind) continue; // the empty circles stand in no record
        const std::string prefix(kindRow(*info->kind).labelPrefix);
        // The box's names, short and long, and names typed in Chinese, written smaller.
        const std::pair<std::string, int> names[] = {
            {prefix + "1", 1}, {prefix + "12", 1}, {"甲", 0}, {"乙2", 0}};
        for (int inCircle : {1, 0})
            for (int showPolarity : {1, 0})
                for (const auto& [label, flag] : names) {
                    const BoardHabits habits{1, inCircle, showPolarity};
                    ComponentRecord c;
                    c.pictureNumber = code;
                    c.label = label;
                    c.labelFlag = flag;
                    const BoardSymbolLook look = boardSymbolLook(code, label, flag, habits);
                    const auto place = boardNamePlace(code, label, flag, inCircle, 0);
                    if (!look.writeName || !place) continue;
                    SCOPED_TRACE("code " + std::to_string(code) + " " + label +
                                 (inCircle ? " inside" : " outside") +
                                 (showPolarity ? " with marks" : " without marks"));
                    const QImage name = nameOf(c, habits, scale), symbol = symbolOf(c, look, habits, scale);
                    const QRect box = inkBox(name);
                    ASSERT_FALSE(box.isEmpty());
                    if (*place == kBoardCircleNameOffset)
                        EXPECT_GE(blankPixelsBetweenInk(name, symbol, clearance + 1), clearance);
                    else
                        EXPECT_GE(blankPixelsBetween(box, symbol), clearance)
                            << "name box " << box.x() << "," << box.y() << " " << box.width() << "x"
                            << box.height();
                }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratio, BoardNames, ::testing::Values(1.0, 2.0));
