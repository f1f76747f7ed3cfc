// Every part's label in the simplified diagram stands clear of its symbol's strokes: at least two
// blank pixels between the box of the label's ink and the symbol's ink, for every symbol a label
// is written over, at both label sizes and with one- and two-digit numbers.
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

// The fewest blank pixels between the box and an inked pixel of the symbol drawn centred at (kCx, kCy).
int blankPixelsBetween(const QRect& box, const QImage& symbol) {
    int fewest = 99;
    for (int y = 0; y < symbol.height(); ++y)
        for (int x = 0; x < symbol.width(); ++x) {
            if (!ink(symbol, x, y, 128)) continue;
            const int px = kCx - 17 + x, py = kCy - 12 + y;
            const int dx = px < box.left() ? box.left() - px : px > box.right() ? px - box.right() : 0;
            const int dy = py < box.top() ? box.top() - py : py > box.bottom() ? py - box.bottom() : 0;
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
    int source = 1; // 2: the drawing board's symbols
};

} // namespace

TEST(DiagramLabels, ClearOfTheirSymbolsStrokes) {
    const std::vector<QImage> symbols = makeDiagramSymbols();
    const Placement placements[] = {
        {"开关1", "∧", -1, 0, "", "S"},       {"电灯1", "∧", -1, 0, "", "L"},
        {"电铃1", "∧", -1, 0, "", "B"},       {"电阻1", "∧", -1, 0, "", "R"},
        {"电阻箱1", "∧", -1, 0, "", "R"},     {"电动机1", "∧", -1, 0, "", "M"},
        {"理想电流计1", "∧", -1, 0, "", "G"}, {"理想电流计1", "∨", -1, 0, "", "G"},
        {"理想电流表1", "∧", -1, 0, "", "A"}, {"理想电流表1", "∨", -1, 0, "", "A"},
        {"理想电压表1", "∧", -1, 0, "", "V"}, {"理想电压表1", "∨", -1, 0, "", "V"},
        {"多用表1", "∧", -1, 0, "", "MM"},    {"多用表1", "∨", -1, 0, "", "MM"},
        {"二极管1", "∧", -1, 0, "", "D"},     {"二极管1", "∨", -1, 0, "", "D"},
        {"二极管1", "∧", -1, 0, "", "D", 2},  {"二极管1", "∨", -1, 0, "", "D", 2},
        {"变阻器1", "○", 0, 0, "", "R"},      {"变阻器1", "○", 0, 1, "", "R"},
        {"变阻器1", "∧", 1, 0, "", "R"},      {"变阻器1", "∧", 2, 0, "", "R"},
        {"变阻器1", "∨", 2, 0, "", "R"},      {"变阻器1", "∧", 3, 0, "", "R"},
        {"变阻器1", "∨", 3, 0, "", "R"},      {"变阻器1", "∧", 4, 0, "", "R"},
        {"变阻器1", "∧", 5, 0, "", "R"},      {"变阻器1", "∨", 5, 0, "", "R"},
        {"双掷开关1", "○", 0, 0, "左", "S"},  {"双掷开关1", "○", 0, 1, "左", "S"},
        {"双掷开关1", "∧", 1, 0, "", "S"},    {"双掷开关1", "∧", 2, 0, "", "S"},
        {"双掷开关1", "∨", 2, 0, "", "S"},    {"双掷开关1", "∧", 3, 0, "", "S"},
        {"双掷开关1", "∨", 3, 0, "", "S"},    {"双掷开关1", "○", 4, 0, "", "S"},
        {"双掷开关1", "∧", 5, 0, "", "S"},    {"双掷开关1", "∨", 5, 0, "", "S"},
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
                const SymbolChoice choice = chooseSymbol(std::string(p.id) + p.mark, kCx, kCy, p.stubDown,
                                                         p.side, &part, cls, p.source);
                SCOPED_TRACE(part.label + " on " + p.id + p.mark + " class " + std::to_string(p.cls) +
                             " picture " + std::to_string(choice.picture) + (large ? " large" : " small"));
                ASSERT_TRUE(choice.label);
                ASSERT_GT(choice.picture, 0);
                EXPECT_GE(blankPixelsBetween(labelInkBox(part, choice),
                                             symbols[static_cast<std::size_t>(choice.picture - 1)]),
                          kClearance);
            }
        }
    }
}
