/*
 * Answers questions about kinds by reading one field of the kind table's row through kindRow. It
 * builds the two component-box entry lists once each; later calls return spans into the same
 * static vectors. It also splits an id into its base and its trailing decimal number, scanning
 * back over ASCII digits only.
 */
#include "model/kinds.h"

#include <vector>

namespace {
// The kinds a box offers in the enum's order, then the annotation and arrow tools.
template <class Offers> std::vector<Tool> boxEntries(Offers offers) {
    // Walking kAllKinds keeps the entries in enum order, whatever the filter picks.
    std::vector<Tool> out;
    for (Kind kind : kAllKinds)
        if (offers(kindRow(kind))) out.push_back(Tool::place(kind));
    out.push_back(Tool::of(ToolType::Annotation));
    out.push_back(Tool::of(ToolType::Arrow));
    return out;
}
} // namespace

std::span<const Tool> experimentBoxEntries() {
    static const std::vector<Tool> entries = boxEntries([](const KindRow& row) { return row.inBox; });
    return entries;
}

std::span<const Tool> boardBoxEntries() {
    static const std::vector<Tool> entries =
        boxEntries([](const KindRow& row) { return row.boardSymbol != 0; });
    return entries;
}

std::string boxEntryCaption(Tool entry) {
    if (entry.type == ToolType::Place) return std::string(kindRow(entry.kind).boxCaption);
    return toolText(entry);
}

bool isBoardKind(Kind kind) {
    return kindRow(kind).boardSymbol != 0;
}

int kindCounterSlot(Kind kind) {
    return kindRow(kind).counterSlot;
}

std::string experimentIdBase(Kind kind, bool idealMeter) {
    const KindRow& row = kindRow(kind);
    // The prefix needs both conditions, so a lamp with idealMeter true still gets a plain base.
    return (idealMeter && row.meter != MeterFamily::None ? "理想" : "") + std::string(row.idBase);
}

std::string boardIdBase(Kind kind) {
    return experimentIdBase(kind, true);
}

bool isSingletonKind(Kind kind) {
    return kindRow(kind).oneOnly;
}

bool isAmmeterKind(Kind kind) {
    return kindRow(kind).meter == MeterFamily::Current;
}
bool isVoltmeterKind(Kind kind) {
    return kindRow(kind).meter == MeterFamily::Voltage;
}
bool isMeterKind(Kind kind) {
    return kindRow(kind).meter != MeterFamily::None;
}

int idNumber(std::string_view id) {
    std::size_t end = id.size(), start = end;
    while (start > 0 && id[start - 1] >= '0' && id[start - 1] <= '9') --start;
    // Capping the run at nine digits keeps n within int range; a longer run gives 0, as if there
    // were no number.
    if (start == end || end - start > 9) return 0;
    int n = 0;
    for (std::size_t i = start; i < end; ++i) n = n * 10 + (id[i] - '0');
    return n;
}

std::string idBase(std::string_view id) {
    std::size_t start = id.size();
    while (start > 0 && id[start - 1] >= '0' && id[start - 1] <= '9') --start;
    // There is no digit cap here, so for an id ending in ten digits the base drops them all while
    // idNumber returns 0.
    return std::string(id.substr(0, start));
}
