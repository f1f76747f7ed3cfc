/*
 * Draws one data template into one cell through a BlockDrawer. templateScope turns the cell
 * geometry, its scales and the members' element sizes into the scope that every expression is
 * evaluated in. Runner evaluates the template's locals once, then runs the before items, the
 * single branch picked by layout key or entry mark, and the after items. Mirror and flip branches
 * reuse another branch's items under a Transform. That Transform is applied only when a coordinate
 * is converted, along with the matching change of far terminal, side mark and stub.
 */
#include "diagram/render/templateRunner.h"

#include "text/numeric.h"

#include <algorithm>
#include <cmath>

// Nudges the value kTolerance away from zero and then truncates toward zero, so a coordinate that
// falls just short of a whole pixel through rounding error lands on it. The clamp keeps the cast
// within int range.
int toPixel(double v) {
    if (!std::isfinite(v)) return 0;
    constexpr double kLimit = 1.0e7;
    v += v < 0 ? -kTolerance : kTolerance;
    return static_cast<int>(std::clamp(v, -kLimit, kLimit));
}

namespace {

// Swaps the left and right side marks; any other text, the empty string included, gives an empty
// string.
std::string flipped(const std::string& side) {
    if (side == "左") return "右";
    if (side == "右") return "左";
    return {};
}

// Rule M mirrors x about the cell's vertical centre line, rule V mirrors y about its
// horizontal one.
struct Transform {
    bool mirror = false;
    bool flipV = false;
};

class Runner {
  public:
    Runner(const ShapeTemplate& t, const TemplateCall& call, BlockDrawer& drawer)
        : t_(t), call_(call), drawer_(drawer), scope_(templateScope(call, t.members)) {
        // Each local is evaluated against a scope that already holds the locals before it, in
        // template order.
        for (const auto& local : t.locals)
            scope_.locals.push_back(evaluate(local, scope_));
    }

    void run() {
        runItems(t_.before, {});
        if (const TemplateBranch* b = chooseBranch()) runBranch(*b, {});
        runItems(t_.after, {});
    }

  private:
    const TemplateBranch* chooseBranch() const {
        if (t_.byLayout) {
            // The layout key is the stub-down digit followed by the side mark, so stub-down 1 with
            // 左 gives 1左. Any other stub-down or side draws no branch.
            if (call_.stubDown != 0 && call_.stubDown != 1) return nullptr;
            if (call_.side != "左" && call_.side != "右") return nullptr;
            return t_.branch(std::to_string(call_.stubDown) + call_.side);
        }
        return t_.branch(call_.entry);
    }

    // The Transform is taken by value, so a toggle holds only for the nested call, and a mirror of
    // a mirror cancels. For example, 1右 flip 0右 sets flipV, and if 0右 mirrors an items branch,
    // those items run with both flags set. A missing source draws nothing.
    void runBranch(const TemplateBranch& b, Transform tf) {
        switch (b.kind) {
        case BranchKind::Items:
            runItems(b.items, tf);
            break;
        case BranchKind::Mirror:
            if (const TemplateBranch* src = t_.branch(b.source)) {
                tf.mirror = !tf.mirror;
                if (b.order.empty() || src->kind != BranchKind::Items)
                    runBranch(*src, tf);
                else
                    runItems(reordered(src->items, b.order), tf);
            }
            break;
        case BranchKind::FlipV:
            if (const TemplateBranch* src = t_.branch(b.source)) {
                tf.flipV = !tf.flipV;
                runBranch(*src, tf);
            }
            break;
        }
    }

    // The same items with the placements made in the stated order of members.
    static std::vector<TemplateItem> reordered(const std::vector<TemplateItem>& items,
                                               const std::vector<int>& order) {
        // Non-place items keep their positions. The place items are sorted by where their member
        // stands in order, with unlisted members after all listed ones and ties kept stable, then
        // written back into the place slots. For example, places for members 1, 3, 2 with order
        // {2, 1} rank 1, 2, 0 and become 2, 1, 3 in the same slots.
        std::vector<TemplateItem> result = items;
        std::vector<std::size_t> slots;
        std::vector<const TemplateItem*> places;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].kind == ItemKind::Place) {
                slots.push_back(i);
                places.push_back(&items[i]);
            }
        std::stable_sort(places.begin(), places.end(), [&](const TemplateItem* a, const TemplateItem* b) {
            auto rank = [&](int m) {
                auto it = std::find(order.begin(), order.end(), m);
                return it == order.end() ? static_cast<long>(order.size()) : it - order.begin();
            };
            return rank(a->place.member) < rank(b->place.member);
        });
        for (std::size_t i = 0; i < slots.size(); ++i)
            result[slots[i]] = *places[i];
        return result;
    }

    double value(const Expression& e) const { return evaluate(e, scope_); }
    int px(const Expression& e, Transform tf) const {
        double v = value(e);
        // Reflects about the cell's centre: with x 10 and w 20, a value of 12 becomes 28, two in
        // from the right edge as it was two in from the left.
        if (tf.mirror) v = 2.0 * call_.x + call_.w - v;
        return toPixel(v);
    }
    int py(const Expression& e, Transform tf) const {
        double v = value(e);
        if (tf.flipV) v = 2.0 * call_.y + call_.h - v;
        return toPixel(v);
    }

    bool holds(const TemplateCondition& c) const {
        // Comparisons allow kTolerance. Values within it of each other are neither less nor
        // greater, but they count as less-or-equal and as greater-or-equal.
        double d = value(c.lhs) - value(c.rhs);
        switch (c.op) {
        case CompareOp::Less:
            return d < -kTolerance;
        case CompareOp::Greater:
            return d > kTolerance;
        case CompareOp::LessOrEqual:
            return !(d > kTolerance);
        case CompareOp::GreaterOrEqual:
            return !(d < -kTolerance);
        }
        return false;
    }

    void runItems(const std::vector<TemplateItem>& items, Transform tf) {
        for (const auto& it : items) {
            switch (it.kind) {
            case ItemKind::Place:
                place(it.place, tf);
                break;
            case ItemKind::HLine:
                drawer_.hLine(px(it.a, tf), px(it.b, tf), py(it.c, tf));
                break;
            case ItemKind::VLine:
                drawer_.vLine(px(it.a, tf), py(it.b, tf), py(it.c, tf));
                break;
            case ItemKind::Dot:
                drawer_.dot(px(it.a, tf), py(it.b, tf));
                break;
            case ItemKind::Guard:
                runItems(holds(it.condition) ? it.then : it.otherwise, tf);
                break;
            }
        }
    }

    std::string sideText(const TemplatePlacement& p, bool mirror) const {
        auto entry = [&](int i) {
            return call_.sides && i >= 1 && i <= static_cast<int>(call_.sides->size())
                       ? (*call_.sides)[static_cast<std::size_t>(i - 1)]
                       : std::string();
        };
        switch (p.side) {
        case SideOption::Member:
            // Under a mirror a member's mark is swapped and a flipped member's mark is swapped
            // back; only mirror changes marks, never flipV.
            return mirror ? flipped(entry(p.sideIndex)) : entry(p.sideIndex);
        case SideOption::FlippedMember:
            return mirror ? entry(p.sideIndex) : flipped(entry(p.sideIndex));
        case SideOption::Argument:
            return call_.side; // the block's own side, already chosen per layout
        case SideOption::Left:
            return mirror ? "右" : "左";
        case SideOption::None:
            break;
        }
        return {};
    }

    void place(const TemplatePlacement& p, Transform tf) {
        // Members are numbered from 1; a member beyond the list, or one with an empty name, places
        // nothing.
        if (!call_.members || p.member > static_cast<int>(call_.members->size())) return;
        const std::string& member = (*call_.members)[static_cast<std::size_t>(p.member - 1)];
        if (member.empty()) return;
        bool threeTerminal = p.side != SideOption::None;
        bool far = p.far;
        // Mirroring swaps which end of a two-terminal member is used. Three-terminal placements
        // keep their end and have their side mark changed instead.
        if (tf.mirror && !threeTerminal) far = !far;
        std::string terminal = far ? oppositeTerminal(member) : member;
        double a = value(p.w), b = value(p.h);
        double x = value(p.x), y = value(p.y);
        // The box width is subtracted so the whole box is reflected: with cell x 0 and w 10, a box
        // at 1 with width 3 moves to 6 and spans 6 to 9, the mirror of 1 to 4.
        if (tf.mirror) x = 2.0 * call_.x + call_.w - x - a;
        if (tf.flipV) y = 2.0 * call_.y + call_.h - y - b;
        int stub = p.stub;
        // A vertical flip turns stub 0 into 1 and stub 1 into 0; a negative stub passes unchanged.
        if (tf.flipV && stub >= 0) stub = 1 - stub;
        std::string side = sideText(p, tf.mirror);
        drawer_.place(terminal, x, y, a, b, stub, threeTerminal ? &side : nullptr);
    }

    const ShapeTemplate& t_;
    const TemplateCall& call_;
    BlockDrawer& drawer_;
    ExprScope scope_;
};

} // namespace

ExprScope templateScope(const TemplateCall& call, int memberCount) {
    ExprScope s;
    // This is the scale of one element unit in the cell: w 120 over elementW 3 gives sx 40.
    double sx = call.w / call.elementW;
    double sy = call.h / call.elementH;
    double values[8] = {call.x, call.y, call.w, call.h, call.elementW, call.elementH, sx, sy};
    std::copy(values, values + 8, s.cell);
    int n = std::max(memberCount, call.members ? static_cast<int>(call.members->size()) : 0);
    for (int i = 0; i < n; ++i) {
        double wi = 1.0, hi = 1.0;
        if (call.members && call.table && i < static_cast<int>(call.members->size())) {
            const std::string& m = (*call.members)[static_cast<std::size_t>(i)];
            wi = elementWidth(elementOfTerminal(m), *call.table);
            hi = elementHeight(elementOfTerminal(m), *call.table);
        }
        s.memberW.push_back(wi);
        s.memberH.push_back(hi);
    }
    return s;
}

void runShapeTemplate(const ShapeTemplate& t, const TemplateCall& call, BlockDrawer& drawer) {
    Runner(t, call, drawer).run();
}
