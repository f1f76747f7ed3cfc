/*
 * Folds the power supply, together with a switch taken on each of its sides, into one virtual
 * supply element. It scans the two-terminal nodes for a switch joined directly to 电源1∧ or 电源1∨,
 * then appends the element to the table. The element's width is one plus the number of switches
 * taken. It then rewrites the nodes so that the rest of the circuit meets the virtual supply's up
 * and down terminals. counter is incremented once per call.
 */
#include "diagram/builder/buildVirtualPowerSource.h"

#include "diagram/common/builderHelpers.h"

namespace {
constexpr std::string_view kPowerUp = "电源1∧";
constexpr std::string_view kPowerDown = "电源1∨";
const std::string kVirtualUp = terminalOf(kVirtualPowerId, kMarkUp);
const std::string kVirtualDown = terminalOf(kVirtualPowerId, kMarkDown);

bool isPlainSwitch(std::string_view terminal) {
    // Only terminals whose names start with "开关" count as switches here.
    return terminal.starts_with("开关");
}
} // namespace

void buildVirtualPowerSource(NodeList& nodes, VirtualElementTable& table, int& counter) {
    std::string d; // outer end of the switch on the ∧ side
    std::string c; // inner end of the switch on the ∨ side
    int absorbed = 0;
    for (const auto& node : nodes) {
        if (node.size() != 2) continue;
        const std::string& e1 = node[0];
        const std::string& e2 = node[1];
        // A switch across the supply is taken once, by the side met first.
        auto takeUp = [&](const std::string& sw) {
            d = oppositeTerminal(sw);
            ++absorbed;
        };
        auto takeDown = [&](const std::string& sw) {
            c = sw;
            ++absorbed;
        };
        // Comparing elements stops the switch already taken on the ∨ side from also being taken on
        // the ∧ side, and the same check guards the ∨ branches against d.
        if (e1 == kPowerUp && isPlainSwitch(e2) && elementOfTerminal(e2) != elementOfTerminal(c))
            takeUp(e2);
        else if (e2 == kPowerUp && isPlainSwitch(e1) && elementOfTerminal(e1) != elementOfTerminal(c))
            takeUp(e1);
        else if (e1 == kPowerDown && isPlainSwitch(e2) && elementOfTerminal(e2) != elementOfTerminal(d))
            takeDown(e2);
        else if (e2 == kPowerDown && isPlainSwitch(e1) && elementOfTerminal(e1) != elementOfTerminal(d))
            takeDown(e1);
    }

    ++counter;
    VirtualElement supply;
    supply.id = std::string(kVirtualPowerId);
    supply.marker = "*";
    supply.members = {d, std::string(kPowerUp), c};
    supply.sides = {};
    // Example: one switch on each side gives width 3; no switch gives width 1.
    supply.width = absorbed + 1;
    supply.height = 1.0;
    table.append(supply);

    std::vector<Rename> renames;
    // With a switch on the ∧ side, its outer end d becomes the virtual up terminal and its end on
    // the supply is renamed to empty. Without one, 电源1∧ itself is renamed to the virtual up
    // terminal.
    if (!d.empty())
        renames.insert(renames.end(), {{d, kVirtualUp}, {oppositeTerminal(d), ""}});
    else
        renames.push_back({std::string(kPowerUp), kVirtualUp});
    // On the ∨ side, c is the end that touches the supply: its far end becomes the virtual down
    // terminal and c is renamed to empty.
    if (!c.empty())
        renames.insert(renames.end(), {{oppositeTerminal(c), kVirtualDown}, {c, ""}});
    else
        renames.push_back({std::string(kPowerDown), kVirtualDown});
    renames.insert(renames.end(), {{std::string(kPowerUp), ""}, {std::string(kPowerDown), ""}});
    rewriteNodes(nodes, renames);
}
