// Text as the canvas draws it: the box a text call can ink holds every pixel the text really inks,
// wherever it is drawn and at every pixel ratio (stacked accents far above and below the line,
// italics, a fallback face, the lines under and through it), and only a few pixels more; and a
// large text comes out alike whatever was drawn before it.
#include "platform/qt/qtCanvas.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The device pixels a text inks drawn alone at canvas x `x` (and a line from the top) on a white
// canvas at `ratio`, looked for `room` lines around its line and a line around its box; and its
// box in device pixels.
struct DrawnAlone {
    QRect ink, box;
};
DrawnAlone drawnAlone(const FontRecord& font, const char* text, double ratio, int x, int room) {
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDevicePixelRatio(ratio);
    QtCanvas measures(probe);
    measures.setFont(font);
    const int line = measures.textHeight(text), width = measures.textWidth(text);
    const PixelRect box = measures.textInk(text);
    const int left = x + std::max(room * line, line - box.x), top = std::max(room * line, line - box.y);
    const int right = left + std::max(width + room * line, box.right() + line);
    const int bottom = top + std::max((room + 1) * line, box.bottom() + line);
    QImage image(static_cast<int>(std::ceil(right * ratio)), static_cast<int>(std::ceil(bottom * ratio)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QtCanvas canvas(image);
    canvas.painter().setRenderHint(QPainter::Antialiasing);
    canvas.setFont(font);
    canvas.text(left, top, text);
    DrawnAlone drawn;
    drawn.box = QRect(QPoint(static_cast<int>(std::floor((left + box.x) * ratio)),
                             static_cast<int>(std::floor((top + box.y) * ratio))),
                      QPoint(static_cast<int>(std::ceil((left + box.right()) * ratio)) - 1,
                             static_cast<int>(std::ceil((top + box.bottom()) * ratio)) - 1));
    int l = image.width(), t = image.height(), r = -1, b = -1;
    for (int py = 0; py < image.height(); ++py) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(py));
        for (int px = 0; px < image.width(); ++px)
            if (pixels[px] != 0xFFFFFFFF) {
                l = std::min(l, px), r = std::max(r, px);
                t = std::min(t, py), b = py;
            }
    }
    if (r >= 0) drawn.ink = QRect(QPoint(l, t), QPoint(r, b));
    return drawn;
}

// Through the painter's glyph cache and filled from outlines (from 60 device pixels: 44 points
// at 100 % is just below), at every ratio the table is drawn at and wherever a text falls on the
// device pixels.
TEST(TextInk, HoldsEveryPixelTheTextInksAndLittleMore) {
    const char* const texts[] = {"á̱̂̃̄̅̆̇̈̊", "x̧̨̛̖̗̘̙̜̝̞̟̠̤̥̦̩̪̫̬̭̮̯", "并联电路 gÅjy|", "W", "电路W"};
    struct Font {
        FontRecord font;
        int room; // lines around the text where stray ink is looked for
    };
    const Font fonts[] = {{{0, 0, 0, 0, 0, 11, ""}, 6},
                          {{0, 0, 0, 0, 1, 20, "DejaVu Sans"}, 4}, // a fallback face's own underline
                          {{0, 1, 1, 1, 1, 36, "楷体_GB2312"}, 3},
                          {{0, 0, 1, 0, 1, 44, "DejaVu Serif"}, 3},
                          {{0, 0, 1, 1, 0, 60, "Arial"}, 2},
                          {{0, 1, 0, 0, 1, 200, "WenQuanYi Micro Hei"}, 1}};
    for (const double ratio : {1.0, 1.1, 1.25, 1.33, 1.5, 1.75, 2.0, 2.25, 2.6})
        for (const char* text : texts)
            for (const Font& font : fonts)
                for (const int x : {100, 101, 103}) {
                    if (font.font.size > 100 && x != 100) continue;
                    SCOPED_TRACE(std::string(text) + " at ratio " + std::to_string(ratio) + ", x " +
                                 std::to_string(x) + ", size " + std::to_string(font.font.size));
                    const DrawnAlone drawn = drawnAlone(font.font, text, ratio, x, font.room);
                    ASSERT_FALSE(drawn.ink.isEmpty());
                    EXPECT_TRUE(drawn.box.contains(drawn.ink)) << "ink beyond the box";
                    // A face slanted in place of an italic one has boxes as wide as its slant at
                    // the top of the line, and the same at the bottom.
                    const int few = static_cast<int>(std::ceil((5 + font.font.size / 5) * ratio));
                    EXPECT_LE(drawn.ink.left() - drawn.box.left(), few);
                    EXPECT_LE(drawn.ink.top() - drawn.box.top(), few);
                    EXPECT_LE(drawn.box.right() - drawn.ink.right(), few);
                    EXPECT_LE(drawn.box.bottom() - drawn.ink.bottom(), few);
                }
}

// The painter takes a large glyph's outline from the font's face anew at each draw, a shade
// different after the face was used at another size: the canvas keeps the outline it took.
TEST(CanvasText, LargeTextComesOutAlikeWhateverWasDrawnBefore) {
    for (const char* face : {"DejaVu Serif", "WenQuanYi Micro Hei"}) {
        SCOPED_TRACE(face);
        auto drawn = [&](int size) {
            QImage image(1000, 300, QImage::Format_RGB32);
            image.fill(Qt::white);
            QtCanvas canvas(image);
            canvas.painter().setRenderHint(QPainter::Antialiasing);
            canvas.setFont(FontRecord{0, 0, 0, 0, 0, size, face});
            canvas.text(20, 100, "Wg 并联");
            return image;
        };
        const QImage first = drawn(60);
        for (const int other : {9, 15, 30, 45}) {
            drawn(other);
            EXPECT_TRUE(drawn(60) == first) << "after " << other << " points";
        }
    }
}

} // namespace
