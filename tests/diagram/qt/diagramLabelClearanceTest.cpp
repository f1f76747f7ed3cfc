// Every part's label in the simplified diagram stands clear of its symbol's strokes: at least two
// blank pixels between the box of the label's ink and the ink of the symbol and its stub, for
// every symbol a label is written over, at both label sizes and with one- and two-digit numbers,
// also where a floating part's mark on the stub moves the label.
#include "diagram/qt/diagramSymbols.h"
#include "diagram/render/partSymbol.h"
#include "platform/qt/qtCanvas.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

constexpr int kCx = 100, kCy = 60;
constexpr int kClearance = 2;

bool ink(const QImage& image, int x, int y, int threshold) {
    return qGray(image.pixel(x, y)) < threshold;
}

// The box of the label's ink (antialiased edges included).
QRect labelInkBox(const ComponentRecord& part, const SymbolChoice& choice) {
    QImage image(200, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QtCanvas canvas(image);
        canvas.setTextColour(0);
        writePartLabel(canvas, part.label, part.labelFlag, choice.labelX, choice.labelY);
    }
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (ink(image, x, y, 250)) box |= QRect(x, y, 1, 1);
    return box;
}

// The symbol drawn centred at (kCx, kCy), with the stub of a part of class 0 reaching up or
// down to the top or bottom of its 96 x 56 cell.
QImage symbolInCell(const QImage& symbol, bool stub, int stubDown) {
    QImage image(200, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.drawImage(kCx - 17, kCy - 12, symbol);
    if (stub && stubDown == 0) p.drawLine(kCx, kCy - 28, kCx, kCy - 10);
    if (stub && stubDown == 1) p.drawLine(kCx, kCy + 10, kCx, kCy + 28);
    return image;
}

// The fewest blank pixels between the box and an inked pixel of the drawing.
int blankPixelsBetween(const QRect& box, const QImage& drawing) {
    int fewest = 99;
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x) {
            if (!ink(drawing, x, y, 128)) continue;
            const int dx = x < box.left() ? box.left() - x : x > box.right() ? x - box.right() : 0;
            const int dy = y < box.top() ? box.top() - y : y > box.bottom() ? y - box.bottom() : 0;
            fewest = std::min(fewest, std::max(dx, dy) - 1);
        }
    return fewest;
}

struct Placement {
    const char* id;
    const char* mark;
    int cls;
    int stubDown;
    const char* side;
    const char* prefix;
    int source = 1;          // 2: the drawing board's symbols
    bool stubMarked = false; // a floating part's mark stands on the stub
};

} // namespace

TEST(DiagramLabels, ClearOfTheirSymbolsStrokes) {
    const std::vector<QImage> symbols = makeDiagramSymbols();
    const Placement placements[] = {
        {"开关1", "∧", -1, 0, "", "S"},
        {"电灯1", "∧", -1, 0, "", "L"},
        {"电铃1", "∧", -1, 0, "", "B"},
        {"电阻1", "∧", -1, 0, "", "R"},
        {"电阻箱1", "∧", -1, 0, "", "R"},
        {"电动机1", "∧", -1, 0, "", "M"},
        {"理想电流计1", "∧", -1, 0, "", "G"},
        {"理想电流计1", "∨", -1, 0, "", "G"},
        {"理想电流表1", "∧", -1, 0, "", "A"},
        {"理想电流表1", "∨", -1, 0, "", "A"},
        {"理想电压表1", "∧", -1, 0, "", "V"},
        {"理想电压表1", "∨", -1, 0, "", "V"},
        {"多用表1", "∧", -1, 0, "", "MM"},
        {"多用表1", "∨", -1, 0, "", "MM"},
        {"二极管1", "∧", -1, 0, "", "D"},
        {"二极管1", "∨", -1, 0, "", "D"},
        {"二极管1", "∧", -1, 0, "", "D", 2},
        {"二极管1", "∨", -1, 0, "", "D", 2},
        {"变阻器1", "○", 0, 0, "", "R"},
        {"变阻器1", "○", 0, 1, "", "R"},
        {"变阻器1", "∧", 1, 0, "", "R"},
        {"变阻器1", "∧", 2, 0, "", "R"},
        {"变阻器1", "∨", 2, 0, "", "R"},
        {"变阻器1", "∧", 3, 0, "", "R"},
        {"变阻器1", "∨", 3, 0, "", "R"},
        {"变阻器1", "∧", 4, 0, "", "R"},
        {"变阻器1", "∧", 5, 0, "", "R"},
        {"变阻器1", "∨", 5, 0, "", "R"},
        {"双掷开关1", "○", 0, 0, "左", "S"},
        {"双掷开关1", "○", 0, 1, "左", "S"},
        {"双掷开关1", "○", 0, 0, "左", "S", 1, true},
        {"变阻器1", "○", 0, 0, "左", "R", 1, true},
        {"双掷开关1", "∧", 1, 0, "", "S"},
        {"双掷开关1", "∧", 2, 0, "", "S"},
        {"双掷开关1", "∨", 2, 0, "", "S"},
        {"双掷开关1", "∧", 3, 0, "", "S"},
        {"双掷开关1", "∨", 3, 0, "", "S"},
        {"双掷开关1", "○", 4, 0, "", "S"},
        {"双掷开关1", "∧", 5, 0, "", "S"},
        {"双掷开关1", "∨", 5, 0, "", "S"},
        {"双掷开关1", "∧", 6, 0, "", "S"},
    };
    for (const Placement& p : placements) {
        for (const char* number : {"1", "12"}) {
            for (int large : {1, 0}) {
                ComponentRecord part;
                part.id = p.id;
                part.label = std::string(p.prefix) + number;
                part.labelFlag = large;
                part.state1 = p.id == std::string("多用表1") ? 1 : 0;
                ThreeTerminalClass cls{p.id, std::max(p.cls, 0), 0, 0};
                SymbolChoice choice = chooseSymbol(std::string(p.id) + p.mark, kCx, kCy, p.stubDown, p.side,
                                                   &part, cls, p.source);
                if (p.stubMarked) {
                    QImage scratch(10, 10, QImage::Format_RGB32);
                    QtCanvas measuring(scratch);
                    moveLabelClearOfStubMark(measuring, choice, part, kCx);
                }
                SCOPED_TRACE(part.label + " on " + p.id + p.mark + " class " + std::to_string(p.cls) +
                             " picture " + std::to_string(choice.picture) + (large ? " large" : " small"));
                ASSERT_TRUE(choice.label);
                ASSERT_GT(choice.picture, 0);
                EXPECT_GE(
                    blankPixelsBetween(labelInkBox(part, choice),
                                       symbolInCell(symbols[static_cast<std::size_t>(choice.picture - 1)],
                                                    p.cls == 0, p.stubDown)),
                    kClearance);
            }
        }
    }
}
