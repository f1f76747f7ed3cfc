/*
 * Draws the diagram's symbol pictures in code on 34 x 24 white images and publishes them as a
 * picture table. Base drawings come from a painter helper and small shared pieces: leads, pole
 * discs, arrowheads and pixel letters. Most variants are made by reflecting a finished picture
 * left-right about column 17 or top-bottom about row 12, instead of drawing them again.
 * makeDiagramSymbols fills the numbered slots in one fixed order because later slots copy earlier
 * ones. registerDiagramSymbols keeps the result in a global that releaseDiagramSymbols clears
 * after unregistering.
 */
#include "diagram/qt/diagramSymbols.h"

#include "diagram/render/partSymbol.h"
#include "platform/qt/pictureTables.h"

#include <QPainter>

#include <functional>

namespace {

// These are the picture size and the lead row. The leads run along row kMid = 12, so the flip
// about row 12 keeps them in place.
constexpr int kW = 34;
constexpr int kH = 24;
constexpr int kMid = 12;

// Pixel letters for the meters and the motor, 5 x 7.
const char* const kGlyphM[] = {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"};
const char* const kGlyphG[] = {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."};
const char* const kGlyphA[] = {"..#..", ".#.#.", "#...#", "#...#", "#####", "#...#", "#...#"};
const char* const kGlyphV[] = {"#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."};
const char* const kGlyphOhm[] = {".###.", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "##.##"};

QImage blank() {
    QImage img(kW, kH, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// Antialiasing is off and the pen is one pixel wide, so every stroke lands on whole pixels and the
// pixel reflections below reproduce it.
QImage paint(const std::function<void(QPainter&)>& draw) {
    QImage img = blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    draw(p);
    return img;
}

// The left lead covers columns 0 to leftEnd and the right lead rightStart to 33, both on row 12;
// the body is drawn between them.
void leads(QPainter& p, int leftEnd, int rightStart) {
    p.drawLine(0, kMid, leftEnd, kMid);
    p.drawLine(rightStart, kMid, kW - 1, kMid);
}

// (x, y) is the letter's top-left pixel. Meters use (15, 9), which fills columns 15 to 19 around
// the centre column 17.
void glyph(QPainter& p, const char* const rows[7], int x, int y) {
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 5; ++c)
            if (rows[r][c] == '#') p.drawPoint(x + c, y + r);
}

void disc(QPainter& p, int cx, int cy) {
    // A small hollow circle, the pole or pivot of a switch.
    p.drawEllipse(QRect(cx - 2, cy - 2, 5, 5));
}

// Example: tip (17, 8) pointing down (0, 1) gives back (0, -1) and side (1, 0), so the strokes go
// to (19, 5) and (15, 5). Tip (26, 1) with dir (1, -1) gives strokes to (23, 1) and (26, 4).
void arrowHead(QPainter& p, QPoint tip, QPoint dir) {
    // Two short strokes back from the tip: along the axes for a diagonal arrow, splayed for a
    // straight one.
    if (dir.x() != 0 && dir.y() != 0) {
        p.drawLine(tip, tip - QPoint(dir.x() * 3, 0));
        p.drawLine(tip, tip - QPoint(0, dir.y() * 3));
        return;
    }
    QPoint back(-dir.x(), -dir.y());
    QPoint side(dir.y(), -dir.x());
    p.drawLine(tip, tip + back * 3 + side * 2);
    p.drawLine(tip, tip + back * 3 - side * 2);
}

// Double-throw switch with the pole above the middle and the throws on the leads; the blade
// hangs down, or goes to the left (-1) or right (+1) throw.
QImage poleAbove(int blade, const std::function<void(QPainter&)>& wiring = {}) {
    return paint([&](QPainter& p) {
        leads(p, 12, 22);
        // A wiring callback replaces the default stub above the pole, so the double-throw variants
        // can lead the top terminal to one or both throws.
        if (wiring)
            wiring(p);
        else
            p.drawLine(17, 0, 17, 2);
        disc(p, 17, 5);
        // Blade -1 ends on the left lead's end at (12, 12) and +1 on the right lead's start at
        // (22, 12). Blade 0 hangs at column 17 and touches neither.
        if (blade < 0)
            p.drawLine(16, 7, 12, 12);
        else if (blade > 0)
            p.drawLine(18, 7, 22, 12);
        else
            p.drawLine(17, 8, 17, 14);
    });
}

// Sideways double-throw switch: pole at the right lead, throws an upper and a lower bar.
QImage sidewaysJoined(bool lower) {
    return paint([&](QPainter& p) {
        p.drawLine(0, kMid, 8, kMid);
        p.drawLine(8, 6, 8, 18);
        p.drawLine(8, 6, 14, 6);
        p.drawLine(8, 18, 14, 18);
        p.drawLine(26, kMid, kW - 1, kMid);
        disc(p, 24, kMid);
        if (lower)
            p.drawLine(22, 13, 15, 17);
        else
            p.drawLine(21, kMid, 14, kMid);
    });
}

// Sideways switch with the pole at the left lead, the lower bar led out to the right, the upper
// bar free; blade between (0), on the upper bar (1) or on the lower bar (2).
QImage sidewaysOneBar(int blade) {
    return paint([&](QPainter& p) {
        p.drawLine(0, kMid, 7, kMid);
        disc(p, 10, kMid);
        p.drawLine(19, 6, 25, 6);
        p.drawLine(19, 18, 26, 18);
        p.drawLine(26, 18, 26, kMid);
        p.drawLine(26, kMid, kW - 1, kMid);
        if (blade == 1)
            p.drawLine(12, 11, 19, 7);
        else if (blade == 2)
            p.drawLine(12, 13, 19, 17);
        else
            p.drawLine(13, kMid, 19, kMid);
    });
}

void rheostatBody(QPainter& p) {
    p.drawRect(8, 9, 18, 6);
    leads(p, 8, 26);
}

// letter may be null for a meter without a letter; minus adds a '-' sign above the right lead.
QImage meter(const char* const letter[7], bool minus) {
    return paint([&](QPainter& p) {
        leads(p, 8, 26);
        p.drawEllipse(QRect(9, 4, 17, 17));
        if (letter) glyph(p, letter, 15, 9);
        p.drawLine(2, 6, 6, 6); // "+" above the left lead
        p.drawLine(4, 4, 4, 8);
        if (minus) p.drawLine(28, 6, 32, 6);
    });
}

QImage diode(bool light) {
    return paint([&](QPainter& p) {
        leads(p, 12, 21);
        // The fill brush is reset right after the triangle so the bar and the arrows stay hollow
        // strokes.
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygon({QPoint(12, 6), QPoint(20, kMid), QPoint(12, 18)}));
        p.setBrush(Qt::NoBrush);
        p.drawLine(21, 6, 21, 18);
        if (light) {
            p.drawLine(22, 5, 26, 1);
            arrowHead(p, QPoint(26, 1), QPoint(1, -1));
            p.drawLine(25, 7, 29, 3);
            arrowHead(p, QPoint(29, 3), QPoint(1, -1));
        }
    });
}

} // namespace

// Reads from the untouched source, so column x takes source column 34 - x. For example, x = 10
// takes 24, column 17 stays, and column 33 takes column 1. Column 0 has no partner and repeats the
// mirrored column 1.
QImage mirroredSymbol(const QImage& image) {
    QImage out = image.copy();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 1; x < image.width(); ++x)
            out.setPixel(x, y, image.pixel(2 * 17 - x, y));
        out.setPixel(0, y, out.pixel(1, y));
    }
    return out;
}

// Uses the same scheme about row 12: row y takes source row 24 - y, so row 1 takes 23 and row 0
// repeats the new row 1.
QImage flippedSymbol(const QImage& image) {
    QImage out = image.copy();
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 1; y < image.height(); ++y)
            out.setPixel(x, y, image.pixel(x, 2 * kMid - y));
        out.setPixel(x, 0, out.pixel(x, 1));
    }
    return out;
}

std::vector<QImage> makeDiagramSymbols() {
    // Slot k holds picture k; dropping s[0] on return puts picture k at index k - 1.
    std::vector<QImage> s(kDiagramPictureCount + 1); // s[0] unused
    s[1] = paint([](QPainter& p) {
        leads(p, 15, 19);
        p.drawLine(15, 3, 15, 21);
        p.fillRect(19, 8, 2, 9, Qt::black);
    });
    // Mirrored and flipped slots copy finished pictures, so each source slot must be filled before
    // any slot derived from it.
    s[2] = mirroredSymbol(s[1]);
    s[3] = paint([](QPainter& p) {
        leads(p, 9, 24);
        disc(p, 11, kMid);
        p.drawLine(13, 10, 24, 4);
    });
    s[4] = paint([](QPainter& p) {
        leads(p, 9, 24);
        disc(p, 11, kMid);
        p.drawLine(13, 11, 24, kMid);
    });
    s[5] = poleAbove(0);
    s[6] = poleAbove(-1);
    s[7] = mirroredSymbol(s[6]);
    s[8] = flippedSymbol(s[5]);
    s[9] = flippedSymbol(s[6]);
    s[10] = flippedSymbol(s[7]);
    // Replaces the stub with a bar over the symbol that drops to both leads at columns 5 and 29,
    // plus a short stub down into the pole disc at column 17.
    auto bothThrows = [](QPainter& p) {
        p.drawLine(5, 2, 29, 2);
        p.drawLine(5, 2, 5, kMid);
        p.drawLine(29, 2, 29, kMid);
        p.drawLine(17, 2, 17, 3);
    };
    s[11] = poleAbove(0, bothThrows);
    s[12] = poleAbove(-1, bothThrows);
    s[13] = mirroredSymbol(s[12]);
    // Joins the pole to the left lead only and leaves the right throw free.
    auto leftThrow = [](QPainter& p) {
        p.drawLine(5, 2, 17, 2);
        p.drawLine(5, 2, 5, kMid);
        p.drawLine(17, 2, 17, 3);
    };
    s[14] = poleAbove(0, leftThrow);
    s[15] = poleAbove(-1, leftThrow);
    s[16] = poleAbove(1, leftThrow);
    s[17] = mirroredSymbol(s[14]);
    s[18] = mirroredSymbol(s[15]);
    s[19] = mirroredSymbol(s[16]);
    s[20] = sidewaysJoined(false);
    s[21] = sidewaysJoined(true);
    s[22] = mirroredSymbol(s[20]);
    s[23] = mirroredSymbol(s[21]);
    s[24] = sidewaysOneBar(0);
    s[25] = sidewaysOneBar(1);
    s[26] = sidewaysOneBar(2);
    s[27] = mirroredSymbol(s[24]);
    s[28] = mirroredSymbol(s[25]);
    s[29] = mirroredSymbol(s[26]);
    // The left lead stops at column 5 and rises to the pole, so the throw at columns 10-12 is
    // unconnected. Blade 0 hangs free and blade 1 reaches the right lead.
    auto poleToLeftLead = [](int blade) {
        return paint([blade](QPainter& p) {
            p.drawLine(0, kMid, 5, kMid);
            p.drawLine(5, 2, 5, kMid);
            p.drawLine(5, 2, 17, 2);
            p.drawLine(17, 2, 17, 3);
            p.drawLine(10, kMid, 12, kMid); // the free left throw
            p.drawLine(22, kMid, kW - 1, kMid);
            disc(p, 17, 5);
            if (blade > 0)
                p.drawLine(18, 7, 22, 12);
            else
                p.drawLine(17, 8, 17, 14);
        });
    };
    s[30] = poleToLeftLead(0);
    s[31] = poleToLeftLead(1);
    s[32] = paint([](QPainter& p) {
        leads(p, 9, 25);
        p.drawEllipse(QRect(10, 5, 15, 15));
        p.drawLine(12, 7, 22, 17);
        p.drawLine(22, 7, 12, 17);
    });
    s[33] = paint([](QPainter& p) {
        leads(p, 9, 25);
        p.drawLine(9, kMid, 25, kMid);
        // Qt arc angles are in sixteenths of a degree, so 180 * 16 draws the upper half circle
        // starting at 0 degrees.
        p.drawArc(QRect(10, 4, 15, 16), 0, 180 * 16);
        p.drawRect(14, 13, 6, 3);
    });
    s[34] = paint([](QPainter& p) {
        leads(p, 8, 26);
        p.drawRect(8, 8, 18, 8);
    });
    s[35] = paint([](QPainter& p) {
        leads(p, 8, 26);
        p.drawRect(8, 8, 18, 8);
        p.drawLine(6, 21, 27, 3);
        arrowHead(p, QPoint(27, 3), QPoint(1, -1));
    });
    s[36] = paint([](QPainter& p) {
        rheostatBody(p);
        p.drawLine(17, 0, 17, 8);
        arrowHead(p, QPoint(17, 8), QPoint(0, 1));
    });
    s[37] = flippedSymbol(s[36]);
    s[38] = paint([](QPainter& p) {
        rheostatBody(p);
        p.drawLine(4, 2, 30, 2);
        p.drawLine(4, 2, 4, kMid);
        p.drawLine(30, 2, 30, kMid);
        p.drawLine(17, 2, 17, 8);
        arrowHead(p, QPoint(17, 8), QPoint(0, 1));
    });
    s[39] = paint([](QPainter& p) {
        rheostatBody(p);
        p.drawLine(4, 2, 17, 2);
        p.drawLine(4, 2, 4, kMid);
        p.drawLine(17, 2, 17, 8);
        arrowHead(p, QPoint(17, 8), QPoint(0, 1));
    });
    s[40] = mirroredSymbol(s[39]);
    s[41] = paint([](QPainter& p) {
        p.drawRect(14, 3, 6, 17);
        p.drawLine(0, kMid, 6, kMid);
        p.drawLine(6, 1, 6, 22);
        p.drawLine(6, 1, 17, 1);
        p.drawLine(17, 1, 17, 3);
        p.drawLine(6, 22, 17, 22);
        p.drawLine(17, 20, 17, 22);
        p.drawLine(21, kMid, kW - 1, kMid);
        arrowHead(p, QPoint(21, kMid), QPoint(-1, 0));
    });
    s[42] = mirroredSymbol(s[41]);
    s[43] = paint([](QPainter& p) {
        p.drawRect(8, 9, 18, 6);
        p.drawLine(26, kMid, kW - 1, kMid);
        p.drawLine(0, kMid, 4, kMid);
        p.drawLine(4, 2, 4, kMid);
        p.drawLine(4, 2, 17, 2);
        p.drawLine(17, 2, 17, 8);
        arrowHead(p, QPoint(17, 8), QPoint(0, 1));
    });
    s[44] = mirroredSymbol(s[43]);
    s[45] = paint([](QPainter& p) {
        leads(p, 8, 26);
        p.drawEllipse(QRect(9, 4, 17, 17));
        glyph(p, kGlyphM, 15, 9);
    });
    // Meters: the letter is drawn upright in both orientations; only the signs change sides.
    const char* const* letters[] = {kGlyphG, kGlyphA, kGlyphV, nullptr, kGlyphOhm};
    // m = 0 fills slots 46 and 47 and is the only meter given the minus sign. m = 3 has no letter,
    // and m = 4 fills slots 54 and 55.
    for (int m = 0; m < 5; ++m) {
        QImage plusLeft = meter(letters[m], m == 0);
        s[46 + 2 * m] = plusLeft;
        // The right-hand version mirrors a meter without a letter so only the signs swap sides. It
        // then draws the letter at the same (15, 9), so the letter is not reversed.
        QImage signs = mirroredSymbol(meter(nullptr, m == 0));
        QImage plusRight = paint([&](QPainter& p) {
            p.drawImage(0, 0, signs);
            if (letters[m]) glyph(p, letters[m], 15, 9);
        });
        s[47 + 2 * m] = plusRight;
    }
    s[56] = diode(true);
    s[57] = mirroredSymbol(s[56]);
    s[58] = diode(false);
    s[59] = mirroredSymbol(s[58]);
    return {s.begin() + 1, s.end()};
}

std::vector<QImage> g_diagramSymbolPictures;

// Registration follows filling the global, and release unregisters before clearing it, the reverse
// order.
void registerDiagramSymbols() {
    g_diagramSymbolPictures = makeDiagramSymbols();
    registerPictureTable(kDiagramPictureTable, g_diagramSymbolPictures);
}
void releaseDiagramSymbols() {
    releasePictureTable(kDiagramPictureTable);
    g_diagramSymbolPictures.clear();
}
