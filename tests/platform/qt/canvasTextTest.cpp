// Text as the canvas draws it: the box a text call can ink holds every pixel the text really inks,
// wherever it is drawn and at every pixel ratio (stacked accents far above and below the line,
// italics, a fallback face); and a large text comes out alike whatever was drawn before it.
#include "platform/qt/qtCanvas.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(TextInk, HoldsEveryPixelTheTextInks) {
    const char* const texts[] = {"á̱̂̃̄̅̆̇̈̊", "x̧̨̛̖̗̘̙̜̝̞̟̠̤̥̦̩̪̫̬̭̮̯", "并联电路 gÅjy|", "W"};
    const FontRecord fonts[] = {
        {0, 0, 0, 0, 0, 11, ""}, {0, 1, 1, 1, 1, 36, "楷体_GB2312"}, {0, 0, 1, 0, 0, 60, "Arial"}};
    for (const double ratio : {1.0, 1.25, 2.0, 2.6})
        for (const char* text : texts)
            for (const FontRecord& font : fonts)
                for (const int x : {100, 101, 103}) {
                    SCOPED_TRACE(std::string(text) + " at ratio " + std::to_string(ratio) + ", x " +
                                 std::to_string(x) + ", size " + std::to_string(font.size));
                    QImage image(static_cast<int>(700 * ratio), static_cast<int>(500 * ratio),
                                 QImage::Format_RGB32);
                    image.setDevicePixelRatio(ratio);
                    image.fill(Qt::white);
                    QtCanvas canvas(image);
                    canvas.painter().setRenderHint(QPainter::Antialiasing);
                    canvas.setFont(font);
                    const PixelRect ink = canvas.textInk(text);
                    canvas.text(x, 200, text);
                    const QRect box(QPoint(static_cast<int>(std::floor((x + ink.x) * ratio)),
                                           static_cast<int>(std::floor((200 + ink.y) * ratio))),
                                    QPoint(static_cast<int>(std::ceil((x + ink.right()) * ratio)) - 1,
                                           static_cast<int>(std::ceil((200 + ink.bottom()) * ratio)) - 1));
                    int outside = 0;
                    for (int py = 0; py < image.height(); ++py) {
                        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(py));
                        for (int px = 0; px < image.width(); ++px)
                            outside += line[px] != 0xFFFFFFFF && !box.contains(px, py);
                    }
                    EXPECT_EQ(outside, 0);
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
