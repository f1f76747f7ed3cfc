/*
 * Draws a block by recursion. drawBlock splits a terminal into element id and entry mark; an id
 * that names no virtual element is drawn as a real part, and any other runs its element's
 * template, shape rows or code, through a CanvasBlockDrawer whose place calls drawBlock again for
 * each member. The Diagram struct carries the canvas, floating-node list, parts and table through
 * the recursion, and its open stack stops a record from being drawn inside itself. The public
 * overloads set pen and text colour back afterwards; the const one draws with a copy of the
 * floating list.
 */
#include "diagram/render/drawDiagramBlock.h"

#include "diagram/render/partSymbol.h"
#include "diagram/render/realElementCell.h"
#include "diagram/render/templateTable.h"
#include "diagram/common/threeTerminalClass.h"
#include "text/numeric.h"

#include <cmath>

namespace {

class CanvasBlockDrawer;

struct Diagram {
    Canvas& canvas;
    NodeList& floating;
    const OneBased<ComponentRecord>& parts;
    const VirtualElementTable& table;
    int mode;
    std::vector<int> open; // table records being drawn, to refuse a record inside itself
};

void drawBlock(Diagram& d, const std::string& terminal, double x, double y, double w, double h, int stubDown,
               const std::string& side);

class CanvasBlockDrawer : public BlockDrawer {
  public:
    explicit CanvasBlockDrawer(Diagram& d) : d_(d) {}
    void place(const std::string& terminal, double x, double y, double w, double h, int stubDown,
               const std::string* side) override {
        drawBlock(d_, terminal, x, y, w, h, stubDown < 0 ? 0 : stubDown, side ? *side : std::string());
    }
    void hLine(int x1, int x2, int y) override {
        d_.canvas.setPen(0, 0);
        drawHLine(d_.canvas, x1, x2, y);
    }
    void vLine(int x, int y1, int y2) override {
        d_.canvas.setPen(0, 0);
        drawVLine(d_.canvas, x, y1, y2);
    }
    void dot(int x, int y) override {
        // Dots use pen width 5, and the pen goes back to width 0 so later lines stay thin.
        d_.canvas.setPen(0, 5);
        drawJunctionDot(d_.canvas, x, y);
        d_.canvas.setPen(0, 0);
    }

  private:
    Diagram& d_;
};

// The record of a virtual element: found by the number in its id, confirmed by the id itself;
// an id whose number names no such record is looked for by text, first to last.
const VirtualElement* findVirtual(const VirtualElementTable& table, const std::string& id, int& number) {
    // The number in the id is only a hint; the fallback scan also covers ids whose number is out
    // of range or points at another record.
    number = virtualElementNumber(id);
    if (table.valid(number) && table.at(number).id == id) return &table.at(number);
    for (int i = 1; i <= table.count(); ++i)
        if (table.at(i).id == id) {
            number = i;
            return &table.at(i);
        }
    return nullptr;
}

bool usableSize(double v) {
    // kTolerance rejects zero and near-zero sizes as well as NaN and infinities.
    return std::isfinite(v) && v > kTolerance;
}

void drawBlock(Diagram& d, const std::string& terminal, double x, double y, double w, double h, int stubDown,
               const std::string& side) {
    std::string id = elementOfTerminal(terminal);
    std::string entry = terminal.substr(id.size());
    int number = 0;
    const VirtualElement* element = findVirtual(d.table, id, number);
    if (!element) {
        RealCell cell{x, y, w, h, d.mode, stubDown, side, false};
        ThreeTerminalClass cls;
        // A real part gets a stub only when its class record, or a three-terminal entry mark
        // without one, gives class 0.
        cell.stub = threeTerminalClassOf(id, entry, cls) && cls.cls == 0;
        drawRealElementCell(d.canvas, terminal, cell, d.floating, d.parts);
        return;
    }
    // A record drawn inside itself (a broken fold) or a size that gives no scale is skipped.
    for (int n : d.open)
        if (n == number) return;
    if (!usableSize(element->width) || !usableSize(element->height) || !std::isfinite(x) ||
        !std::isfinite(y) || !std::isfinite(w) || !std::isfinite(h))
        return;
    TemplateEntry entryTemplate = findTemplate(element->marker);
    // A marker without a template draws nothing.
    if (!entryTemplate.rows && !entryTemplate.code) return;
    TemplateCall call;
    call.x = x;
    call.y = y;
    call.w = w;
    call.h = h;
    call.elementW = element->width;
    call.elementH = element->height;
    call.members = &element->members;
    call.sides = &element->sides;
    call.entry = entry;
    call.stubDown = stubDown;
    call.side = side;
    call.table = &d.table;
    CanvasBlockDrawer drawer(d);
    // Pushed before the template runs and popped after, so nested calls see it: a record 3 that
    // lists itself as a member stops at the inner drawBlock.
    d.open.push_back(number);
    d.canvas.setPen(0, 0);
    if (entryTemplate.rows)
        runShapeTemplate(*entryTemplate.rows, call, drawer);
    else
        entryTemplate.code(call, drawer);
    d.open.pop_back();
}

} // namespace

void drawDiagramBlock(Canvas& canvas, const std::string& terminal, NodeList& floatingNodes,
                      const OneBased<ComponentRecord>& parts, const VirtualElementTable& table, int left,
                      int top, double width, double height, int mode, int stubFlag, const std::string& side) {
    Diagram d{canvas, floatingNodes, parts, table, mode, {}};
    drawBlock(d, terminal, left, top, width, height, stubFlag, side);
    canvas.setPen(0, 0);
    canvas.setTextColour(0);
}

void drawDiagramBlock(Canvas& canvas, const std::string& terminal, const NodeList& floatingNodes,
                      const OneBased<ComponentRecord>& parts, const VirtualElementTable& table, int left,
                      int top, double width, double height, int mode, int stubFlag, const std::string& side) {
    // Marks emptied during drawing empty only this copy, so the caller's list is unchanged and
    // each call may redraw every mark.
    NodeList copy = floatingNodes;
    drawDiagramBlock(canvas, terminal, copy, parts, table, left, top, width, height, mode, stubFlag, side);
}
