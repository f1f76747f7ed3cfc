/*
 * Draws one real part's cell: two leads from the cell edges to 15 pixels short of its centre, an
 * optional stub from the top or bottom edge toward the centre, the part symbol, and numbered marks
 * for floating nodes. drawRealElementCell first asks markFor, node by node, whether one of the
 * node's terminals belongs to this part and where its mark goes. It then draws the symbol, telling
 * it whether the stub already carries a mark, and draws the marks last so they sit on top. Each
 * node that got a mark is emptied in floatingNodes.
 */
#include "diagram/render/realElementCell.h"

#include "diagram/render/blockDrawer.h"
#include "diagram/render/partSymbol.h"
#include "text/numeric.h"

#include <algorithm>
#include <cmath>

namespace {

// Colour of the default marks; mode 1 dots clear the grey flag and are drawn with colour 0.
constexpr int kGrey = 0xC0C0C0;

// One mark as markFor lays it out and drawMark draws it: an optional tick from the centre line, a
// small circle in the box, and the node number at the text point.
struct Mark {
    bool tick = true;
    bool vertical = true; // tick V(X, cy, tickEnd), else H(cx, cx + 10, Ym)
    int x = 0;            // X, or Ym for the stub terminal's mark
    int tickEnd = 0;
    int boxX1 = 0, boxY1 = 0, boxX2 = 0, boxY2 = 0;
    int textX = 0, textY = 0;
    bool grey = true;
    bool onStub = false; // the mark of the pole or slider, beside its stub
};

// The mark of terminal t of the part, when one of the rows fits it.
bool markFor(const std::string& t, const std::string& id, const std::string& entryMark, const RealCell& c,
             int cx, int cy, Mark& m) {
    // The terminal must start with the part's id and have something after it, so a terminal equal
    // to the id alone yields no mark; the rest is the mark that picks the case below.
    if (t.size() <= id.size() || t.compare(0, id.size(), id) != 0) return false;
    std::string mark = t.substr(id.size());
    // left and right sit three eighths of the width either side of cx; for w = 80 that is 30 units
    // each way.
    int left = cellCentre(cx - 3 * (c.w / 8)), right = cellCentre(cx + 3 * (c.w / 8));
    auto up = [&](int x, int textDx, int textDy) {
        m.x = x;
        m.tickEnd = cy - 10;
        m.boxX1 = x - 2, m.boxY1 = cy - 13, m.boxX2 = x + 3, m.boxY2 = cy - 8;
        m.textX = x + textDx, m.textY = cy + textDy;
    };
    auto down = [&](int x) {
        m.x = x;
        m.tickEnd = cy + 10;
        m.boxX1 = x - 2, m.boxY1 = cy + 8, m.boxX2 = x + 3, m.boxY2 = cy + 13;
        m.textX = x + 4, m.textY = cy + 2;
    };
    // The mark equal to the one the part was entered at goes on the left, the other on the right;
    // modes other than 0 and 1 give no mark.
    if (!c.stub && (mark == "∧" || mark == "∨")) {
        bool entered = mark == entryMark;
        if (c.mode == 0) {
            up(entered ? left : right, -2, -25);
            return true;
        }
        if (c.mode == 1) {
            int x = entered ? cellCentre(cx - c.w / 2) : cellCentre(cx + c.w / 2);
            m.tick = false;
            m.grey = false;
            m.boxX1 = x - 2, m.boxY1 = cy - 2, m.boxX2 = x + 3, m.boxY2 = cy + 3;
            m.textX = x - 2, m.textY = cy - 14;
            return true;
        }
        return false;
    }
    if (!c.stub) return false;
    if (mark == "◎") {
        if (c.stubDown != 0 && c.stubDown != 1) return false;
        // The mark sits a third of the height above the centre for stubDown 0 and below it for 1;
        // h = 60 puts it 20 away.
        int ym = cellCentre(c.stubDown == 0 ? cy - c.h / 3 : cy + c.h / 3);
        m.vertical = false;
        m.onStub = true;
        m.x = ym;
        m.boxX1 = cx + 8, m.boxY1 = ym - 2, m.boxX2 = cx + 13, m.boxY2 = ym + 3;
        m.textX = cx + 15, m.textY = ym;
        return true;
    }
    bool open = mark == "○", filled = mark == "●";
    if (!open && !filled) return false;
    if (c.side != "左" && c.side != "右") return false;
    // The end on the left gets its tick downward, the end on the right upward.
    bool onLeft = (open && c.side == "左") || (filled && c.side == "右");
    if (onLeft)
        down(left);
    else
        up(right, 4, -16);
    return true;
}

void drawMark(Canvas& canvas, const Mark& m, int cx, int cy, int number) {
    int colour = m.grey ? kGrey : 0;
    canvas.setPen(colour, 0);
    canvas.setTextColour(colour);
    if (m.tick) {
        if (m.vertical)
            canvas.line(m.x, cy, m.x, m.tickEnd);
        else
            canvas.line(cx, m.x, cx + 10, m.x);
    }
    canvas.ellipse(m.boxX1, m.boxY1, m.boxX2, m.boxY2);
    canvas.text(m.textX, m.textY, std::to_string(number));
    // Pen and text colour go back to 0 so drawing after a grey mark does not stay grey.
    canvas.setPen(0, 0);
    canvas.setTextColour(0);
}

} // namespace

int cellCentre(double v) {
    return toPixel(std::floor(v + kTolerance));
}

void drawRealElementCell(Canvas& canvas, const std::string& terminal, const RealCell& c,
                         NodeList& floatingNodes, const OneBased<ComponentRecord>& parts) {
    std::string id = elementOfTerminal(terminal);
    std::string entryMark = terminal.substr(id.size());
    // The centre is rounded the same way as the mark positions, so ticks start on the lead.
    int cx = cellCentre(c.x + c.w / 2), cy = cellCentre(c.y + c.h / 2);
    canvas.setPen(0, 0);
    drawHLine(canvas, toPixel(c.x), cx - 15, cy);
    drawHLine(canvas, cx + 15, toPixel(c.x + c.w), cy);
    // The stub stops 10 pixels short of the centre on its own side.
    if (c.stub) {
        if (c.stubDown == 0)
            drawVLine(canvas, cx, toPixel(c.y), cy - 10);
        else
            drawVLine(canvas, cx, toPixel(c.y + c.h), cy + 10);
    }
    // Each node is marked at the first of the part's terminals it holds.
    std::vector<std::pair<std::size_t, Mark>> marks;
    // Node i is numbered i + 1; the break keeps one mark per node even when several of its
    // terminals belong to this part.
    for (std::size_t i = 0; i < floatingNodes.size(); ++i)
        for (const std::string& t : floatingNodes[i]) {
            Mark m;
            if (!markFor(t, id, entryMark, c, cx, cy, m)) continue;
            marks.emplace_back(i, m);
            break;
        }
    // The symbol comes after the marks are collected, so it learns whether a ◎ mark sits beside
    // the stub, and before they are drawn, so the marks land over it.
    const bool stubMarked =
        std::any_of(marks.begin(), marks.end(), [](const auto& m) { return m.second.onStub; });
    drawPartSymbol(canvas, terminal, cx, cy, c.stubDown, c.side, parts, stubMarked);
    for (const auto& [i, m] : marks) {
        drawMark(canvas, m, cx, cy, static_cast<int>(i + 1));
        // An emptied node holds no terminal, so a later search over floatingNodes cannot mark it
        // again.
        floatingNodes[i].clear();
    }
}
