// Couples of three-terminal elements joined terminal to terminal (≡ \ / ∴ ∵): the members
// stand on a diagonal, one cell unit each, and three rails join their stubs, left ends and
// right ends. They loop over their members and are written as code around one helper.
#include "diagram/render/codeTemplateDrawer.h"
#include "diagram/render/templates/templateTables.h"

namespace {

struct Rails {
    double x0 = 0, y0 = 0; // top-left of member 1
    double stubRailY = 0;  // where the members' stub wires end
    double leftRailX = 0;  // where their left wires end
    double rightRailX = 0; // where their right wires end
    bool stubDown = false; // members drawn with their stub downward
    std::string side;      // S: the side of a member named by its ○ end
};

std::size_t count(const TemplateCall& c) {
    return c.members ? c.members->size() : 0;
}

// Places the members on the diagonal with their three wires each; inner members get a dot
// where each wire meets its rail.
void drawDiagonal(const TemplateCall& call, CodeTemplateDrawer& d, const Rails& r) {
    std::size_t n = count(call);
    double sx = call.w / call.elementW, sy = call.h / call.elementH;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& m = (*call.members)[i];
        double xi = r.x0 + static_cast<double>(i) * sx;
        double yi = r.y0 + static_cast<double>(i) * sy;
        bool reversed = m.size() >= 3 && m.compare(m.size() - 3, 3, "●") == 0;
        d.placeThree(m, reversed ? flipSide(r.side) : r.side, r.stubDown ? 1 : -1, xi, yi, sx, sy);
        d.v(xi + sx / 2, r.stubDown ? yi + sy : yi, r.stubRailY);
        d.h(xi, r.leftRailX, yi + sy / 2);
        d.h(xi + sx, r.rightRailX, yi + sy / 2);
        if (i > 0 && i + 1 < n) {
            d.dot(xi + sx / 2, r.stubRailY);
            d.dot(r.leftRailX, yi + sy / 2);
            d.dot(r.rightRailX, yi + sy / 2);
        }
    }
}

std::string firstSide(const TemplateCall& c) {
    return c.sides && !c.sides->empty() ? c.sides->front() : std::string();
}

// The shape of ≡ with stubDown 0 and of \ and ∴: stub rail above, side rails at sx/4. Only ≡
// leads the rail up to its ◎ terminal; in \ and ∴ the joined poles lead nowhere else, and a lead
// to the edge would end in the air.
void drawStubRailAbove(const TemplateCall& call, CodeTemplateDrawer& d, const std::string& side, bool exit,
                       bool stubLead) {
    double x = call.x, y = call.y, w = call.w, h = call.h;
    double sx = w / call.elementW, sy = h / call.elementH, n = static_cast<double>(count(call));
    d.h(x, x + sx / 4, y + h / 2);
    if (exit) d.h(x + w, x + w - sx / 4, y + h / 2);
    if (stubLead) d.v(x + w / 2, y, y + sy / 4);
    d.h(x + 3 * sx / 4, x + w - 3 * sx / 4, y + sy / 4);
    d.v(x + sx / 4, y + 3 * sy / 4, y + n * sy - sy / 4);
    d.v(x + w - sx / 4, y + 3 * sy / 4, y + n * sy - sy / 4);
    drawDiagonal(call, d, {x + sx / 4, y + sy / 4, y + sy / 4, x + sx / 4, x + w - sx / 4, false, side});
    if (stubLead) d.dot(x + w / 2, y + sy / 4);
    d.dot(x + sx / 4, y + h / 2);
    if (exit) d.dot(x + w - sx / 4, y + h / 2);
}

// The shape of / and ∵ entered at ∧: the entry joined to the stub rail, the exit to the
// right rail.
void drawStubEntry(const TemplateCall& call, CodeTemplateDrawer& d, const std::string& side, bool exit) {
    double x = call.x, y = call.y, w = call.w, h = call.h;
    double sx = w / call.elementW, sy = h / call.elementH, n = static_cast<double>(count(call));
    d.h(x, x + sx / 4, y + h / 2);
    if (exit) d.h(x + w, x + w - sx / 4, y + h / 2);
    d.v(x + sx / 4, y + h / 2, y + sy / 8);
    d.h(x + sx / 4, x + (n + 1) * sx / 2, y + sy / 8);
    d.v(x + (n + 1) * sx / 2, y + sy / 8, y + 3 * sy / 8);
    d.h(x + sx, x + w - 3 * sx / 4, y + 3 * sy / 8);
    d.v(x + sx / 2, y + 7 * sy / 8, y + n * sy - sy / 8);
    d.v(x + w - sx / 4, y + 7 * sy / 8, y + n * sy - sy / 8);
    drawDiagonal(call, d,
                 {x + sx / 2, y + 3 * sy / 8, y + 3 * sy / 8, x + sx / 2, x + w - sx / 4, false, side});
    d.dot(x + (n + 1) * sx / 2, y + 3 * sy / 8);
    if (exit) d.dot(x + w - sx / 4, y + h / 2);
}

} // namespace

void drawCouple(const TemplateCall& call, BlockDrawer& drawer) {
    CodeTemplateDrawer d(call, drawer);
    double x = call.x, y = call.y, w = call.w, h = call.h;
    double sx = w / call.elementW, sy = h / call.elementH;
    if (call.stubDown == 0) {
        drawStubRailAbove(call, d, call.side, true, true);
        return;
    }
    d.h(x, x + sx / 4, y + h / 2);
    d.h(x + w, x + w - sx / 4, y + h / 2);
    if (call.stubDown != 1) return;
    d.v(x + w / 2, y + h, y + h - sy / 4);
    d.h(x + 3 * sx / 4, x + w - 3 * sx / 4, y + h - sy / 4);
    d.v(x + sx / 4, y + sy / 2, y + h - 3 * sy / 4);
    d.v(x + w - sx / 4, y + sy / 2, y + h - 3 * sy / 4);
    drawDiagonal(call, d, {x + sx / 4, y, y + h - sy / 4, x + sx / 4, x + w - sx / 4, true, call.side});
    d.dot(x + w / 2, y + h - sy / 4);
    d.dot(x + sx / 4, y + h / 2);
    d.dot(x + w - sx / 4, y + h / 2);
}

void drawCoupleAcross(const TemplateCall& call, BlockDrawer& drawer) {
    // Entered at ∨ the members keep their diagonal and only their sides flip.
    CodeTemplateDrawer d(call, drawer);
    std::string side = firstSide(call);
    drawStubRailAbove(call, d, call.entry == "∨" ? flipSide(side) : side, true, false);
}

void drawCoupleToStub(const TemplateCall& call, BlockDrawer& drawer) {
    std::string side = firstSide(call);
    if (call.entry != "∨") {
        CodeTemplateDrawer d(call, drawer);
        drawStubEntry(call, d, side, true);
        return;
    }
    // Entered at ∨ the rails are mirrored but the members keep their diagonal.
    CodeTemplateDrawer d(call, drawer);
    double x = call.x, y = call.y, w = call.w, h = call.h;
    double sx = w / call.elementW, sy = h / call.elementH, n = static_cast<double>(count(call));
    d.h(x, x + sx / 4, y + h / 2);
    d.h(x + w, x + w - sx / 4, y + h / 2);
    d.v(x + w - sx / 4, y + h / 2, y + sy / 8);
    d.h(x + w - sx / 4, x + sx / 4 + n * sx / 2, y + sy / 8);
    d.v(x + sx / 4 + n * sx / 2, y + sy / 8, y + 3 * sy / 8);
    d.h(x + 3 * sx / 4, x + w - sx, y + 3 * sy / 8);
    d.v(x + sx / 4, y + 7 * sy / 8, y + n * sy - sy / 8);
    d.v(x + w - sx / 2, y + 7 * sy / 8, y + n * sy - sy / 8);
    drawDiagonal(
        call, d,
        {x + sx / 4, y + 3 * sy / 8, y + 3 * sy / 8, x + sx / 4, x + w - sx / 2, false, flipSide(side)});
    d.dot(x + sx / 4 + n * sx / 2, y + 3 * sy / 8);
    d.dot(x + sx / 4, y + h / 2);
}

void drawCoupleOneEnded(const TemplateCall& call, BlockDrawer& drawer) {
    // One-ended: entered at any other mark it is drawn as the mirror image.
    CodeTemplateDrawer d(call, drawer, call.entry != "∧");
    drawStubRailAbove(call, d, firstSide(call), false, false);
}

void drawCoupleToStubOneEnded(const TemplateCall& call, BlockDrawer& drawer) {
    CodeTemplateDrawer d(call, drawer, call.entry != "∧");
    drawStubEntry(call, d, firstSide(call), false);
}
