/*
 * Handles the multimeter's probes. Tips live in the meter record, and a lead is a wire with no
 * points in g_wires. Picking a probe up removes its lead and marks it carried; moves drag its tip;
 * putting it down finds a landing and appends a new lead when the landing has a terminal. After
 * wire edits, dropStaleProbeLeads removes leads whose tip no longer rests on their target. While a
 * part is dragged, rememberTipsOn notes the tips whose leads go to that part, moveRidingTips moves
 * them by the drag offset, and forgetRidingTips clears them.
 */
#include "area/edit/probes.h"

#include "area/edit/doubleRangeMeters.h"
#include "area/edit/editorHost.h"
#include "area/edit/editorShell.h"
#include "area/edit/gestureState.h"
#include "area/edit/hitTests.h"
#include "area/edit/terminalHitTest.h"
#include "area/geometry/componentGeometry.h"
#include "model/globals.h"
#include "model/kinds.h"
#include "platform/services.h"
#include "solver/analyzeCircuit.h"

#include <array>

namespace {

constexpr int kWireEndReach = 15;
constexpr int kTipToTipReach = 10;
constexpr int kTipRestReach = 1; // a resting tip sits on the point it was put on

struct RidingTip {
    bool riding = false;
    Point from;
};
// Slot 0 belongs to the red probe and slot 1 to the black one, indexed as probe minus 1.
std::array<RidingTip, 2> g_ridingTips;

// The probe whose lead this is (1 or 2), 0 when it is no lead.
int leadProbe(const WireRecord& w) {
    // A wire with points is never a lead, even if one of its ends is a probe terminal.
    if (!w.points.empty()) return 0;
    for (int probe : {kRedProbe, kBlackProbe})
        if (w.start == probeTerminal(probe) || w.end == probeTerminal(probe)) return probe;
    return 0;
}

const std::string& leadTarget(const WireRecord& w) {
    // rfind with position 0 is a prefix test. When the start begins with the meter id, the target
    // is the end; otherwise it is the start.
    return w.start.rfind(kMultimeterId, 0) == 0 ? w.end : w.start;
}

bool removeProbeLead(int probe) {
    const auto before = g_wires.count();
    // Every lead of the probe is removed. The count comparison reports whether any went.
    std::erase_if(g_wires.items(), [&](const WireRecord& w) { return leadProbe(w) == probe; });
    return g_wires.count() != before;
}

bool tipsTouch() {
    const Point* red = probeTip(kRedProbe);
    const Point* black = probeTip(kBlackProbe);
    // This needs both tips, and so a multimeter; the tips touch when they lie within a 10-pixel
    // square of each other.
    return red && black && isNear(*red, black->x, black->y, kTipToTipReach);
}

// Where a probe put down at (x, y) rests and which terminal its lead goes to ("" none).
struct Landing {
    Point tip;
    std::string target;
    bool onWireMiddle = false;
};

// Landings are tried in order: a terminal, then a wire end within 15 pixels, then the other tip
// within 10 pixels, and otherwise the bare point.
Landing landingAt(int probe, int x, int y) {
    if (auto hit = terminalUnderPoint(x, y)) {
        ComponentRecord& part = g_components.at(hit->component);
        // When a double-range meter's positive terminal is already taken, the tip stays at the
        // pointer with no lead.
        if (hit->number == 0 || !isDoubleRangeMeter(part)) return {hit->anchor, hit->text};
        if (positiveTerminalFree(part, hit->number)) {
            usePositiveTerminal(part, hit->number);
            return {hit->anchor, hit->text};
        }
        return {{x, y}, ""};
    }
    for (const WireRecord& w : g_wires) {
        if (w.points.empty()) continue;
        for (bool first : {true, false}) {
            const Point end = first ? w.points.front() : w.points.back();
            if (!isNear(end, x, y, kWireEndReach)) continue;
            const std::string& here = first ? w.start : w.end;
            const std::string& there = first ? w.end : w.start;
            // The lead goes to this end's terminal, or, when the end is free, to the terminal at
            // the wire's other end. A wire free at both ends gives an empty target and so no lead.
            return {end, here.empty() ? there : here};
        }
    }
    const Point* other = probeTip(probe == kRedProbe ? kBlackProbe : kRedProbe);
    // The tip snaps onto the other tip with no lead; the touching tips are what connect the
    // probes.
    if (other && isNear(*other, x, y, kTipToTipReach)) return {*other, ""};
    // A loose tip near any wire point, including a middle one, sets the flag that shows a notice.
    return {{x, y}, "", wireWithPointNear(x, y, 10) != 0};
}

bool tipOnTerminal(Point tip, const std::string& terminal) {
    // Only components with the terminal's part id are searched, and the tip must lie within 1
    // pixel of that terminal's anchor.
    const std::string id = componentNameOfTerminal(terminal);
    for (const ComponentRecord& c : g_components) {
        if (c.id != id) continue;
        for (const PlacedTerminal& t : placedTerminals(c))
            if (t.text == terminal && isNear(t.anchor, tip.x, tip.y, kTipRestReach)) return true;
    }
    return false;
}

bool tipOnFreeEndOfWireFrom(Point tip, const std::string& terminal) {
    for (const WireRecord& w : g_wires) {
        if (w.points.empty()) continue;
        // Only a free end counts, and only when the wire's other end is on the lead's terminal.
        if (w.end.empty() && w.start == terminal && isNear(w.points.back(), tip.x, tip.y, kTipRestReach))
            return true;
        if (w.start.empty() && w.end == terminal && isNear(w.points.front(), tip.x, tip.y, kTipRestReach))
            return true;
    }
    return false;
}

} // namespace

std::string probeTerminal(int probe) {
    return std::string(kMultimeterId) + (probe == kRedProbe ? "∧" : "∨");
}

bool isProbeLead(const WireRecord& wire) {
    return leadProbe(wire) != 0;
}

Point* probeTip(int probe) {
    if (!g_components.valid(g_multimeterIndex)) return nullptr;
    ComponentRecord& meter = g_components.at(g_multimeterIndex);
    return probe == kRedProbe ? &meter.redProbe : &meter.blackProbe;
}

int probeTipNear(int x, int y, int reach) {
    for (int probe : {kRedProbe, kBlackProbe})
        if (const Point* tip = probeTip(probe); tip && isNear(*tip, x, y, reach)) return probe;
    return 0;
}

void pickUpProbe(int probe, int x, int y) {
    Point* tip = probeTip(probe);
    if (!tip) return;
    // Touching is checked before the tip moves, since lifting one tip off the other changes the
    // circuit.
    const bool touched = tipsTouch();
    const bool hadLead = removeProbeLead(probe);
    g_carriedProbe = probe;
    *tip = {x, y};
    if (hadLead) editorHost().lockWiredSettings();
    // The circuit is re-solved when a lead went or the tips were touching; otherwise the table is
    // only redrawn.
    if (hadLead || touched)
        analyzeCircuit();
    else
        redrawTable();
}

void moveCarriedProbe(int x, int y) {
    Point* tip = probeTip(g_carriedProbe);
    if (!tip) return;
    *tip = {x, y};
    redrawTable();
}

void putDownProbe(int x, int y) {
    const int probe = g_carriedProbe;
    // Carrying ends first, so even the early return leaves no probe carried.
    g_carriedProbe = 0;
    Point* tip = probeTip(probe);
    if (!tip) return;
    // Any old lead is removed before a new one is added, which keeps at most one lead per probe.
    removeProbeLead(probe);
    const Landing landing = landingAt(probe, x, y);
    *tip = landing.tip;
    if (!landing.target.empty()) {
        WireRecord lead;
        lead.colour = probe == kRedProbe ? 255 : 0;
        lead.start = probeTerminal(probe);
        lead.end = landing.target;
        g_wires.append(lead);
    }
    editorHost().lockWiredSettings();
    // The circuit is always re-solved, even without a new lead, because a tip put onto the other
    // tip changes the circuit.
    analyzeCircuit();
    if (landing.onWireMiddle) services().messages->inform("提示：", kProbeOnWireNotice, MessageIcon::None);
}

bool dropStaleProbeLeads() {
    return std::erase_if(g_wires.items(), [](const WireRecord& w) {
               const int probe = leadProbe(w);
               const Point* tip = probe ? probeTip(probe) : nullptr;
               if (!tip) return false;
               const std::string& target = leadTarget(w);
               // A lead stays while its tip rests on its target's anchor or on the free end of a
               // wire from that target.
               return !tipOnTerminal(*tip, target) && !tipOnFreeEndOfWireFrom(*tip, target);
           }) > 0;
}

bool rememberTipsOn(const std::function<bool(const std::string&)>& onDraggedPart) {
    // The earlier set is cleared first, so only tips found on this call ride.
    forgetRidingTips();
    bool any = false;
    for (const WireRecord& w : g_wires) {
        const int probe = leadProbe(w);
        if (!probe || !onDraggedPart(leadTarget(w))) continue;
        if (const Point* tip = probeTip(probe)) {
            // The tip's place at the start of the drag is stored, and each move puts it at that
            // place plus the total offset.
            g_ridingTips[probe - 1] = {true, *tip};
            any = true;
        }
    }
    return any;
}

void moveRidingTips(int dx, int dy) {
    for (int probe : {kRedProbe, kBlackProbe}) {
        const RidingTip& r = g_ridingTips[probe - 1];
        // A tip that is not riding, or a probe with no meter, is left untouched.
        if (Point* tip = probeTip(probe); r.riding && tip) *tip = {r.from.x + dx, r.from.y + dy};
    }
}

bool tipsRiding() {
    return g_ridingTips[0].riding || g_ridingTips[1].riding;
}

void forgetRidingTips() {
    g_ridingTips = {};
}
