// The virtual supply, the series, parallel and bridge folds, the shorted-element wrap and the
// open-end folds. `*`, `-`, `|` and `&` loop over their members and are code; the others are
// rows. The one-ended `^`, `~` and `&` are drawn mirrored when entered at their other mark, so
// that no part of a diagram can vanish.
#include "diagram/render/codeTemplateDrawer.h"
#include "diagram/render/templates/templateTables.h"
#include "diagram/common/threeTerminalClass.h"

#include <cmath>

// Returns the rows for $, !, ^, ~, # and @ as a view of a raw string literal, valid for the whole
// run. ^ and ~ spell out only the ∧ layout and give ∨ as mirror. $, ! and # spell out both
// branches, and @ has no branch at all.
std::string_view powerSeriesParallelRows() {
    // In !, the ∨ branch moves m2 down from y+sy/8+b1 to y+sy/4+b1. This opens an sy/8 lane at
    // y+3·sy/16+b1 for the span from x+sx/2 to x+w−sx/2. The extra 0.25 of height pays for that
    // lane plus the sy/8 top margin. In #, r equals t in value, and the ∨ branch swaps the column
    // widths p and q. In @, m1 is inset sy/16 top and bottom, and a span at y+h−sy/32 runs beneath
    // it.
    return R"rows(
template $ 2
size W1+W2+0.75 ; H1+H2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
  V(x+sx/4, y+h/2, y+b2+b1/2)
  V(x+w−sx/4, y+h/2, y+b2+b1/2)
branch ∧
  m1 [x+sx/4, y+b2, a1, b1] side s1
branch ∨
  m1 [x+sx/4, y+b2, a1, b1] side flip(s1)
after
  V(x+sx/4+a1/2, y+b2, y+b2/2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+b2/2)
  H(x+sx/4+a1, x+w−sx/4, y+b2+b1/2)
  m2 [x+sx/4+a1, y, a2, b2]

template ! 2
size max(W1, W2)+1 ; H1+H2+0.25
let M = sx·max(W1, W2)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  V(x+sx/4, y+h/2, y+sy/8)
  H(x+sx/4, x+sx/2+M/2, y+sy/8)
  m1 [x+sx/2, y+sy/8, M, b1] side s1
  H(x+sx/2+M, x+w−sx/4, y+sy/8+b1/2)
  V(x+w−sx/4, y+sy/8+b1/2, y+h/2)
  m2 [x+sx/2, y+sy/8+b1, M, b2]
  V(x+sx/2, y+sy/8+b1/2, y+sy/8+b1+b2/2)
branch ∨
  V(x+sx/4, y+h/2, y+sy/8+b1/2)
  H(x+sx/4, x+sx/2, y+sy/8+b1/2)
  m1 [x+sx/2, y+sy/8, M, b1] side flip(s1)
  H(x+sx/2+M/2, x+w−sx/4, y+sy/8)
  V(x+w−sx/4, y+sy/8, y+h/2)
  m2 [x+sx/2, y+sy/4+b1, M, b2]
  V(x+w−sx/2, y+sy/8+b1/2, y+3·sy/16+b1)
  H(x+sx/2, x+w−sx/2, y+3·sy/16+b1)
  V(x+sx/2, y+3·sy/16+b1, y+sy/4+b1+b2/2)

template ^ 3
size max(W2, W1+W3)+0.5 ; H2+max(H3, H1)+0.125
let t = sy·max(H1, H3)
branch ∧
  H(x, x+sx/4, y+h/2)
  V(x+sx/4, y+h/2, y+sy/8)
  H(x+sx/4, x+sx/2+a1/2, y+sy/8)
  m1 [x+sx/2, y+sy/8, a1, t] side s1
  m3 [x+sx/2+a1, y+sy/8, a3, t]
  V(x+sx/2, y+sy/8+t/2, y+sy/8+t+b2/2)
  m2 [x+sx/2, y+sy/8+t, max(a2, a1+a3), b2]
branch ∨ mirror

template ~ 3
size max(W2, W3)+W1+0.25 ; H2+max(H3, H1)
let t = sy·max(H1, H3)
let c = sx·max(W2, W3)
branch ∧
  H(x, x+sx/4, y+h/2)
  V(x+sx/4, y+h/2, y+b2+t/2)
  m1 [x+sx/4, y+b2, a1, t] side s1
  V(x+sx/4+a1/2, y+b2/2, y+b2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+b2/2)
  m2 [x+sx/4+a1, y, c, b2]
  m3 [x+sx/4+a1, y+b2, c, t]
branch ∨ mirror

template # 5
size max(W1, W4)+W3+max(W2, W5)+0.75 ; max(H1, H2)+H3+max(H4, H5)
let p = sx·max(W1, W4)
let q = sx·max(W2, W5)
let t = sy·max(H1, H2)
let u = sy·max(H4, H5)
let Y3 = y+t/2+sy/2
let Y4 = y+H·sy−u
let r = sy·max(H2, H1)
let Z3 = y+r/2+sy/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w−sx/4, x+w, y+h/2)
branch ∧
  m1 [x+sx/4, y, p, t]
  m2 [x+W·sx−sx/4−q, y, q, t]
  H(x+sx/4+p, x+W·sx−sx/4−q, y+t/2)
  m3 [x+sx/2+p, Y3, a3, b3]
  V(x+sx/2+p, y+t/2, Y3+b3/2)
  V(x+sx/2+p+a3, Y3+b3/2, y+H·sy−u/2)
  m4 [x+sx/4, Y4, p, u]
  m5 [x+W·sx−sx/4−q, Y4, q, u]
  H(x+sx/4+p, x+W·sx−sx/4−q, Y4+u/2)
  V(x+sx/4, y+t/2, y+h−u/2)
  V(x+w−sx/4, y+t/2, y+h−u/2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
  D(x+sx/2+p, y+t/2)
  D(x+sx/2+p+a3, y+H·sy−u/2)
branch ∨
  far(m2) [x+sx/4, y, q, r]
  far(m1) [x+W·sx−sx/4−p, y, p, r]
  H(x+sx/4+q, x+W·sx−sx/4−p, y+r/2)
  m3 [x+sx/2+q, Z3, a3, b3]
  V(x+sx/2+q, y+r/2, Z3+b3/2)
  V(x+sx/2+q+a3, Z3+b3/2, y+H·sy−u/2)
  far(m5) [x+sx/4, Y4, q, u]
  far(m4) [x+W·sx−sx/4−p, Y4, p, u]
  H(x+sx/4+q, x+W·sx−sx/4−p, Y4+u/2)
  V(x+sx/4, y+r/2, y+h−u/2)
  V(x+w−sx/4, y+r/2, y+h−u/2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
  D(x+sx/2+q, y+r/2)
  D(x+sx/2+q+a3, y+H·sy−u/2)

template @ 1
size W1+0.25 ; H1+0.125
before
  m1 [x+sx/4, y+sy/16, w−sx/4, h−sy/8]
  H(x, x+sx/4, y+h/2)
  V(x+sx/4, y+h/2, y+h−sy/32)
  V(x+w, y+h/2, y+h−sy/32)
  H(x+sx/4, x+w, y+h−sy/32)
  D(x+sx/4, y+h/2)
)rows";
}

namespace {

// Returns member i, or a shared empty string when the list is absent or i is past its end. Callers
// can test .empty() instead of checking bounds, and the static keeps the returned reference alive
// after the call.
const std::string& member(const TemplateCall& c, std::size_t i) {
    static const std::string none;
    return c.members && i < c.members->size() ? (*c.members)[i] : none;
}
// Gives 0 when the member list is absent, so the loops below run zero times.
std::size_t memberCount(const TemplateCall& c) {
    return c.members ? c.members->size() : 0;
}

} // namespace

// Places up to three members side by side, each one sx (call.w / call.elementW) wide and the full
// call height. Empty slots are skipped without advancing c, so the present members pack from the
// left. With members {"P", "", "Q"}, polarity 0 puts P at x and Q at x+sx. Polarity 1 walks slots
// 3 down to 1 with true, putting Q at x and P at x+sx.
void drawVirtualSupply(const TemplateCall& call, BlockDrawer& drawer) {
    // Any polarity but 1 draws as 0, so a stray value never drops the supply.
    ExprScope s = templateScope(call, 3);
    double sx = call.w / call.elementW;
    CodeTemplateDrawer d(call, drawer);
    double c = 0.0;
    if (g_powerPolarity == 1) {
        for (std::size_t i = 3; i >= 1; --i) {
            if (member(call, i - 1).empty()) continue;
            d.placeTwo(member(call, i - 1), true, call.x + c, call.y, sx, call.h);
            c += sx;
        }
    } else {
        for (std::size_t i = 1; i <= 3; ++i) {
            if (member(call, i - 1).empty()) continue;
            d.placeTwo(member(call, i - 1), false, call.x + c, call.y, sx, call.h);
            c += sx;
        }
    }
    (void)s;
}

// Lays members end to end, each sx·memberW wide and the full call height. At ∨ it walks from the
// last member to the first with true. At ∧ it walks forward with false, and any other entry places
// nothing. With sx = 10 and widths {1, 2}, ∧ puts member 0 at x and member 1 at x+10. ∨ puts
// member 1 at x, 20 wide, and member 0 at x+20.
void drawSeries(const TemplateCall& call, BlockDrawer& drawer) {
    std::size_t n = memberCount(call);
    ExprScope s = templateScope(call, static_cast<int>(n));
    double sx = call.w / call.elementW;
    CodeTemplateDrawer d(call, drawer);
    if (call.entry == "∨") {
        double offset = 0.0;
        for (std::size_t i = n; i >= 1; --i) {
            double a = sx * s.memberW[i - 1];
            d.placeTwo(member(call, i - 1), true, call.x + offset, call.y, a, call.h);
            offset += a;
        }
    } else if (call.entry == "∧") {
        double offset = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            double a = sx * s.memberW[i];
            d.placeTwo(member(call, i), false, call.x + offset, call.y, a, call.h);
            offset += a;
        }
    }
}

// Members stacked from the top between two buses (|), or hanging from one bus with their far
// ends free (&).
static void drawStack(const TemplateCall& call, BlockDrawer& drawer, bool bothBuses, bool mirror) {
    std::size_t n = memberCount(call);
    // memberH.front() and memberH[n − 1] are read below, so an empty stack must stop here.
    if (n == 0) return;
    ExprScope s = templateScope(call, static_cast<int>(n));
    double sx = call.w / call.elementW, sy = call.h / call.elementH;
    double x = call.x, y = call.y, w = call.w, h = call.h;
    CodeTemplateDrawer d(call, drawer, mirror);
    // Only a two-bus stack entered at ∨ passes true to placeTwo. A one-bus stack gets its reversal
    // from the mirrored drawer instead.
    bool far = bothBuses && call.entry == "∨";
    // For any entry other than ∧ or ∨, a two-bus stack skips its members but still draws its
    // buses, leads and dots.
    bool placeMembers = bothBuses ? (call.entry == "∧" || call.entry == "∨") : true;
    double offset = 0.0;
    if (placeMembers)
        for (std::size_t i = 0; i < n; ++i) {
            double b = sy * s.memberH[i];
            // Members stack downward from y. With two buses they are w−sx/2 wide, leaving sx/4 for
            // each bus; with one bus they are w−sx/4 wide and reach the right edge.
            d.placeTwo(member(call, i), far, x + sx / 4, y + offset, bothBuses ? w - sx / 2 : w - sx / 4, b);
            offset += b;
        }
    // The buses run between the first and the last member's middles. With heights {1, 3}, sy = 10
    // and h = 40, they span y+5 to y+25.
    double firstMid = y + sy * s.memberH.front() / 2, lastMid = y + h - sy * s.memberH[n - 1] / 2;
    d.h(x, x + sx / 4, y + h / 2);
    if (bothBuses) d.h(x + w - sx / 4, x + w, y + h / 2);
    d.v(x + sx / 4, firstMid, lastMid);
    if (bothBuses) d.v(x + w - sx / 4, firstMid, lastMid);
    d.dot(x + sx / 4, y + h / 2);
    if (bothBuses) d.dot(x + w - sx / 4, y + h / 2);
    // An inner member's row meets each bus in a T: dotted too, as the lead's row is, so three or
    // four members read as joined in the way two do.
    offset = 0.0;
    // With four members of height 1, sy = 10, y = 0 and h = 40, rows 15 and 25 get dots (the lead
    // row is 20). The last member is skipped because its row is the bus's end. With three such
    // members, row 15 falls within 1.0 of the lead row and is skipped, so only the lead dot shows.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        offset += sy * s.memberH[i];
        double row = y + offset + sy * s.memberH[i + 1] / 2;
        if (i + 2 == n || std::abs(row - (y + h / 2)) < 1.0) continue;
        d.dot(x + sx / 4, row);
        if (bothBuses) d.dot(x + w - sx / 4, row);
    }
}

void drawParallel(const TemplateCall& call, BlockDrawer& drawer) {
    drawStack(call, drawer, true, false);
}

// Mirrored for every entry but ∧.
void drawDangling(const TemplateCall& call, BlockDrawer& drawer) {
    drawStack(call, drawer, false, call.entry != "∧");
}
