/*
 * Two folds for shapes the series and parallel folds leave alone. The first wraps each element
 * whose ∧ and ∨ share a node into an "@" block that hangs from that node by its own ∧. The second
 * gathers two or more dead-end branches on a node of more than two entries into one "&" block that
 * keeps a single entry there. Both create blocks with appendVirtualElement and change the node
 * list only through rewriteNodes. The dangling fold runs under foldRepeatedly, so after each fold
 * it scans the changed nodes again from the first.
 */
#include "diagram/builder/shortedAndDanglingFolds.h"

#include "diagram/builder/netlistPreparation.h"
#include "diagram/common/builderHelpers.h"

namespace {

bool isVirtualPowerTerminal(std::string_view t) {
    return elementOfTerminal(t) == kVirtualPowerId;
}

// The entries of the node that are dead ends of two-terminal elements other than the supply.
TextList deadEnds(const NodeList& nodes, const Node& node) {
    // A node entry counts only if it is non-empty, does not belong to the virtual supply, has no
    // three-terminal mark, and classifyTerminal gives 1 for it.
    TextList found;
    for (const auto& t : node)
        if (!t.empty() && !isVirtualPowerTerminal(t) && !hasThreeTerminalMark(t) &&
            classifyTerminal(nodes, t) == 1)
            found.push_back(t);
    return found;
}

} // namespace

int wrapShortedElement(NodeList& nodes, VirtualElementTable& table, int& counter) {
    TextList ids;
    listElementNames(nodes, ids);
    int wrapped = 0;
    for (const auto& id : ids) {
        if (id == kVirtualPowerId) continue;
        const std::string up = terminalOf(id, kMarkUp), down = terminalOf(id, kMarkDown);
        // Only elements whose ∧ and ∨ sit in one and the same node are wrapped.
        if (!nodeHoldsBoth(nodes, up, down)) continue;
        VirtualElement block;
        block.marker = "@";
        block.members = {up};
        block.sides = {""};
        // The block is the element's size plus a margin: an element of width 1.0 and height 0.5
        // gives a block of 1.25 by 0.625.
        block.width = elementWidth(id, table) + 0.25;
        block.height = elementHeight(id, table) + 0.125;
        const std::string n = appendVirtualElement(table, counter, std::move(block));
        // The element's ∧ becomes the block's ∧ and its ∨ is dropped, so the node keeps one entry
        // for the wrapped element.
        rewriteNodes(nodes, {{up, terminalOf(n, kMarkUp)}, {down, ""}});
        // The loop goes on after a wrap, so one call wraps every shorted element in the list taken
        // at the start.
        wrapped = 1;
    }
    return wrapped;
}

int foldDanglingElements(NodeList& nodes, VirtualElementTable& table, int& counter) {
    // One group at a time: the nodes change, so every fold scans again from the first.
    return foldRepeatedly(nodes, [&] {
        for (const auto& node : nodes) {
            // Nodes of two or fewer entries are skipped.
            if (node.size() <= 2) continue;
            TextList members = deadEnds(nodes, node);
            if (members.size() < 2) continue;
            VirtualElement block;
            block.marker = "&";
            block.sides = {""};
            block.width = 0.0;
            block.height = 0.0;
            for (const auto& m : members) {
                const double w = elementWidth(elementOfTerminal(m), table);
                // Width is the widest member, with a tolerance of 1e-7, while heights add up.
                // Members of widths 1.0 and 1.5 and heights 0.5 each give 1.75 by 1.0 once the
                // margin below is added.
                if (w - block.width > 1e-7) block.width = w;
                block.height += elementHeight(elementOfTerminal(m), table);
            }
            block.width += 0.25;
            block.members = members;
            const std::string n = appendVirtualElement(table, counter, std::move(block));
            // The first member's terminal becomes the block's ∧, and its far end is deleted. Both
            // ends of every other member are deleted too.
            std::vector<Rename> renames{{members[0], terminalOf(n, kMarkUp)},
                                        {oppositeTerminal(members[0]), ""}};
            for (std::size_t i = 1; i < members.size(); ++i)
                renames.insert(renames.end(), {{members[i], ""}, {oppositeTerminal(members[i]), ""}});
            rewriteNodes(nodes, renames);
            // The fold returns at once because the nodes it was scanning have just been rewritten.
            return true;
        }
        return false;
    });
}
