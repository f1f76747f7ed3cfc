/*
 * Places a new component where the place tool is pressed. A press on an existing part selects that
 * part instead, and a one-only kind that is already present gets a message instead. The record is
 * built twice: first at the origin with number 1, only to learn its picture geometry, then with
 * its real number at a top-left that centres it on the press. The kind's counter is consumed only
 * after every refusal has been passed.
 */
#include "area/edit/placement.h"

#include "area/edit/componentFactory.h"
#include "area/edit/editorHost.h"
#include "area/edit/editorShell.h"
#include "area/edit/hitTests.h"
#include "area/geometry/componentGeometry.h"
#include "model/globals.h"
#include "model/kinds.h"
#include "platform/services.h"

#include <algorithm>
#include <array>

namespace {

struct Singleton {
    Kind kind;
    std::string_view message;
};
// These kinds allow one each on the table; each entry's message is shown when a second is tried.
constexpr std::array<Singleton, 4> kSingletons = {{
    {Kind::PowerSupply, "实物电路目前只支持一个电源。"},
    {Kind::Multimeter, "实物电路目前只支持一个多用表。"},
    {Kind::Diode, "实物电路目前只支持一个发光二极管。"},
    {Kind::TemperatureLamp, "实物电路目前只支持一个变阻电灯。"},
}};

bool present(Kind kind) {
    // The lamp flag counts as present even when no lamp record is in the list.
    if (kind == Kind::TemperatureLamp && g_temperatureLampPresent == 1) return true;
    return std::any_of(g_components.begin(), g_components.end(),
                       [&](const ComponentRecord& c) { return c.kind == kind; });
}

// The number of the new component: the kind's counter raised by one; a one-only part is always 1.
int nextNumber(Kind kind) {
    int& counter = g_kindCounters[static_cast<std::size_t>(kindCounterSlot(kind))];
    // A one-only kind's counter is set to 1, and 1 is its number.
    if (isSingletonKind(kind)) return counter = 1;
    return takePartNumber(kind, counter, g_components);
}

} // namespace

std::optional<std::string> placementRefusal(Kind kind) {
    for (const auto& s : kSingletons)
        if (s.kind == kind && present(kind)) return std::string(s.message);
    return std::nullopt;
}

int placeComponent(Kind kind, int x, int y) {
    if (const int hit = topComponentAt(x, y)) {
        editorHost().refreshSettingsPanel(hit);
        useSelectTool();
        return 0;
    }
    if (auto refusal = placementRefusal(kind)) {
        services().messages->inform("提示：", *refusal, MessageIcon::Information);
        return 0;
    }
    ComponentRecord record;
    // This first pass only yields the geometry; passing number 1 uses up no counter.
    initComponentRecord(kind, g_components, kFactoryTableMode, 1, 0, 0, record);
    const KindGeometry* g = geometryOf(record);
    // For example, a part 60 wide pressed at x 20 gets left 20 - 30 = -10, clamped to 0. The
    // vertical centre uses half of top plus height.
    const int left = std::max(0, x - (g ? g->width / 2 : 0));
    const int top = std::max(0, y - (g ? (g->top + g->height) / 2 : 0));
    // nextNumber runs only here, so a press redirected to an existing part or refused takes no
    // number.
    initComponentRecord(kind, g_components, kFactoryTableMode, nextNumber(kind), left, top, record);
    const int index = g_components.append(record);
    // The multimeter's index is kept for the probe code, and the lamp flag for present().
    if (kind == Kind::Multimeter) g_multimeterIndex = index;
    if (kind == Kind::TemperatureLamp) g_temperatureLampPresent = 1;
    redrawTable();
    editorHost().refreshSettingsPanel(index);
    return index;
}
