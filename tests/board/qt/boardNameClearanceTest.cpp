// Every name on the drawing board stands clear of its symbol: between the box of the name's ink
// and any pixel of the symbol's strokes, polarity marks and lead stubs lies at least one blank
// pixel (inside a circle: between the solid pixels of name and circle), for every code that
// writes a name, with names inside and outside the circles and the marks shown or hidden, for
// short and two-digit names and names typed in Chinese, drawn on real images at ratio 1, 1.25
// (where a canvas pixel is no whole number of device pixels) and 2. A name written outside keeps
// the same pixel clear of a wire that leaves any of the symbol's terminals along a grid line, up,
// down or sideways (a long name above a horizontal symbol's right end, where it was laid out,
// excepted), and of a wire passing along the box's top grid line or the one above it.
#include "board/qt/boardCanvas.h"
#include "board/qt/boardPictures.h"
#include "board/render/drawBoardSymbol.h"
#include "board/render/drawBoardWireSegment.h"
#include "model/globals.h"
#include "model/kind.h"
#include "model/symbolCodes.h"
#include "text/gbk.h"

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

struct Wire {
    std::string what;
    QRect ink;
};

// A wire between two points of the box, drawn as the board draws it.
QRect wireInk(Point from, Point to, qreal scale) {
    QImage image = blank(scale);
    drawOnBoardImage(image, [&](Canvas& canvas) {
        canvas.setPen(0, 2, PenStyle::Solid);
        const BoardLine l = boardSegmentPixels({kBox + from.x, kBox + from.y}, {kBox + to.x, kBox + to.y});
        canvas.line(l.from.x, l.from.y, l.to.x, l.to.y);
    });
    return inkBox(image);
}

// Wires two cells long from each terminal along the grid lines, in every direction but into the
// symbol, and wires passing the symbol along the box's top grid line (a meter bridged by a wire)
// and the line above it, a cell beyond the box on both sides.
std::vector<Wire> wiresAround(int code, qreal scale) {
    const struct {
        Side side;
        const char* name;
    } terminals[] = {
        {Side::Left, "left"}, {Side::Right, "right"}, {Side::Top, "top"}, {Side::Bottom, "bottom"}};
    const struct {
        Point step;
        const char* name;
        Side into; // the direction that runs into the symbol
    } ways[] = {{{0, -60}, "upward", Side::Bottom},
                {{0, 60}, "downward", Side::Top},
                {{-60, 0}, "leftward", Side::Right},
                {{60, 0}, "rightward", Side::Left}};
    const SymbolBox box{0, 0};
    std::vector<Wire> wires;
    for (const auto& t : terminals) {
        if (!symbolCodeInfo(code)->hasSide(t.side)) continue;
        const GridPoint g = box.at(t.side);
        const Point from{30 * g.col, 30 * g.row};
        for (const auto& w : ways) {
            if (w.into == t.side) continue;
            wires.push_back({std::string("wire leaving the ") + t.name + " terminal " + w.name,
                             wireInk(from, {from.x + w.step.x, from.y + w.step.y}, scale)});
        }
    }
    wires.push_back({"wire along the box's top grid line", wireInk({-30, 0}, {90, 0}, scale)});
    wires.push_back({"wire along the grid line above the box", wireInk({-30, -30}, {90, -30}, scale)});
    return wires;
}

// The fewest blank device pixels between two boxes, or between the box and a pixel of the symbol.
int blankPixelsBetween(const QRect& a, const QRect& b) {
    const int dx = std::max({a.left() - b.right(), b.left() - a.right(), 0});
    const int dy = std::max({a.top() - b.bottom(), b.top() - a.bottom(), 0});
    return std::max(dx, dy) - 1;
}

int blankPixelsBetween(const QRect& box, const QImage& symbol) {
    int fewest = 1 << 20;
    for (int y = 0; y < symbol.height(); ++y)
        for (int x = 0; x < symbol.width(); ++x)
            if (inked(symbol, x, y)) fewest = std::min(fewest, blankPixelsBetween(box, QRect(x, y, 1, 1)));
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

std::string describe(const QRect& box) {
    return "name box " + std::to_string(box.x()) + "," + std::to_string(box.y()) + " " +
           std::to_string(box.width()) + "x" + std::to_string(box.height());
}

// Where a horizontal symbol's name was laid out, above its right end, a name of more than two
// bytes reaches the right terminal's column: the symbol leaves no room to grow leftwards.
bool longAboveTheRightEnd(int code, const std::string& label, Point place) {
    return place == Point{41, 1} && symbolCodeInfo(code)->hasSide(Side::Right) && gbkLength(label) > 2;
}

} // namespace

TEST_P(BoardNames, ClearOfTheirSymbols) {
    const qreal scale = GetParam();
    const int clearance = qRound(scale); // one blank pixel of the canvas
    for (int code = 1; code <= kSymbolCodeCount; ++code) {
        const SymbolCodeInfo* info = symbolCodeInfo(code);
        if (!info->kind) continue; // the empty circles stand in no record
        const std::string prefix(kindRow(*info->kind).labelPrefix);
        const std::vector<Wire> wires = wiresAround(code, scale);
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
                    if (*place == kBoardCircleNameOffset) {
                        EXPECT_GE(blankPixelsBetweenInk(name, symbol, clearance + 1), clearance);
                        continue;
                    }
                    EXPECT_GE(blankPixelsBetween(box, symbol), clearance) << describe(box);
                    if (longAboveTheRightEnd(code, label, *place)) continue;
                    for (const Wire& w : wires)
                        EXPECT_GE(blankPixelsBetween(box, w.ink), clearance)
                            << w.what << ", " << describe(box);
                }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratio, BoardNames, ::testing::Values(1.0, 1.25, 2.0));
