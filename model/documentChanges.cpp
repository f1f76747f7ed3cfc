#include "model/documentChanges.h"

#include "model/componentFields.h"
#include "model/documentModel.h"
#include "model/documentWriter.h"
#include "model/kinds.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

namespace {

// The first state of a lamp whose filament has broken: the user's to mend, so it counts.
constexpr int kBurntFilament = 5;

struct RecordedDocument {
    std::string text; // as compared
    std::string path; // its file, "" for none
};
std::array<RecordedDocument, 2> g_recorded;

RecordedDocument& recorded(DocumentKind kind) {
    return g_recorded[kind == DocumentKind::Drawing ? 1 : 0];
}

// The fields the solve and the animation write, put at rest.
void putAtRest(ComponentRecord& c) {
    switch (c.kind) {
    case Kind::Lamp:
    case Kind::TemperatureLamp:
        if (lampState(c) != kBurntFilament) lampState(c) = 0;
        if (c.kind == Kind::TemperatureLamp) resistanceOhms(c) = lampBaseOhms(c); // the resistance in use
        break;
    case Kind::Bell:
        bellRinging(c) = 0;
        break;
    case Kind::Diode:
        diodeLit(c) = 0;
        break;
    case Kind::Motor:
        motorSpeed(c) = motorTurning(c) = 0;
        motorTickCount(c) = 0.0;
        c.pictureNumber = 0; // the frame
        break;
    case Kind::HeatingFlask:
        flaskHeating(c) = 0;
        flaskCelsius(c) = 0.0;
        break;
    case Kind::Multimeter:
        multimeterNeedle(c) = 0.0;
        break;
    default:
        break;
    }
}

// Orders that mean nothing, taken out: rebuilding the junctions of a part dropped back on its cell
// gives the same junctions in another order, with their entries in another order.
void putJunctionsInOrder(OneBased<JunctionRecord>& junctions) {
    for (JunctionRecord& j : junctions) {
        std::sort(j.wiresStarting.begin(), j.wiresStarting.end());
        std::sort(j.wiresEnding.begin(), j.wiresEnding.end());
        std::sort(j.terminals.begin(), j.terminals.end());
    }
    auto key = [](const JunctionRecord& j) {
        return std::tie(j.point.col, j.point.row, j.dot, j.wiresStarting, j.wiresEnding, j.terminals);
    };
    std::sort(junctions.items().begin(), junctions.items().end(),
              [&](const JunctionRecord& a, const JunctionRecord& b) { return key(a) < key(b); });
}

// A probe's lead is a wire without points from the multimeter, drawn with its probe, not in the
// wires' order; a probe put back where it was stores its lead again, last.
void putProbeLeadsLast(OneBased<WireRecord>& wires) {
    auto isLead = [](const WireRecord& w) {
        return w.points.empty() && (w.start.starts_with(kMultimeterId) || w.end.starts_with(kMultimeterId));
    };
    auto& all = wires.items();
    const auto leads =
        std::stable_partition(all.begin(), all.end(), [&](const WireRecord& w) { return !isLead(w); });
    std::sort(leads, all.end(), [](const WireRecord& a, const WireRecord& b) {
        return std::tie(a.start, a.end, a.colour) < std::tie(b.start, b.end, b.colour);
    });
}

// A point repeated in a row draws nothing more: a wire end dropped back on its own terminal gets
// the terminal's anchor once more.
void dropRepeatedPoints(OneBased<WireRecord>& wires) {
    for (WireRecord& w : wires)
        w.points.erase(std::unique(w.points.begin(), w.points.end()), w.points.end());
}

bool isEmpty(const Document& d) {
    return d.components.empty() && d.wires.empty() && d.junctions.empty() && d.annotations.empty() &&
           d.arrows.empty();
}

// The text to compare, in which only what the document shows or connects counts; empty for an
// empty document.
std::string comparedText(DocumentKind kind) {
    Document d = documentFromModel(kind);
    if (isEmpty(d)) return {};
    if (kind == DocumentKind::Experiment)
        for (ComponentRecord& c : d.components)
            putAtRest(c);
    putJunctionsInOrder(d.junctions);
    putProbeLeadsLast(d.wires);
    dropRepeatedPoints(d.wires);
    return writeDocumentText(d);
}

} // namespace

bool isDocumentModified(DocumentKind kind) {
    const std::string now = comparedText(kind);
    return !now.empty() && now != recorded(kind).text;
}

void markDocumentUnmodified(DocumentKind kind, std::string path) {
    recorded(kind) = {comparedText(kind), std::move(path)};
}

const std::string& documentFilePath(DocumentKind kind) {
    return recorded(kind).path;
}
