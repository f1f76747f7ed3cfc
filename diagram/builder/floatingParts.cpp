/*
 * Handles the parts the folding loop set aside. It numbers them by reversal, records the prepared
 * node each one hung from, checks for an open supply terminal and draws their numbered list.
 */
#include "diagram/builder/floatingParts.h"

#include "diagram/builder/resolveVirtualTerminal.h"
#include "model/globals.h"

#include <algorithm>
#include <cmath>

void reverseElementList(const std::vector<FloatingPart>& source, std::vector<FloatingPart>& destination) {
    destination.insert(destination.end(), source.rbegin(), source.rend());
}

void collectFloatingNodes(const std::vector<FloatingPart>& reversed, const NodeList& prepared,
                          const VirtualElementTable& table, NodeList& destination) {
    for (const auto& part : reversed) {
        const std::string t = resolveVirtualTerminal(part.terminal, table);
        // An empty resolved terminal matches no node, so it also yields an empty node.
        const auto found = std::find_if(prepared.begin(), prepared.end(),
                                        [&](const Node& n) { return !t.empty() && textListContains(n, t); });
        destination.push_back(found != prepared.end() ? *found : Node{});
    }
}

int hasOpenPowerTerminal(const NodeList& nodes) {
    const std::string up = std::string(kVirtualPowerId) + std::string(kMarkUp);
    const std::string down = std::string(kVirtualPowerId) + std::string(kMarkDown);
    // Only a one-entry node counts, because a supply terminal alone in its node is joined to
    // nothing.
    for (const auto& node : nodes)
        if (node.size() == 1 && (node[0] == up || node[0] == down)) return 1;
    return 0;
}

void drawFloatingPartList(Canvas& canvas, const std::vector<FloatingPart>& reversed, NodeList& floatingNodes,
                          const OneBased<ComponentRecord>& parts, const VirtualElementTable& table,
                          const FloatingListPlace& place, const BlockDrawer& drawBlock) {
    // The parts' labels leave their own font behind; the list is written in the program's.
    canvas.setFont(g_defaultFont);
    canvas.setTextColour(0);
    canvas.text(30, place.headingY, "相关编号游离电路：");
    double y = place.firstY;
    int number = 0;
    for (const auto& part : reversed) {
        ++number;
        // With firstY 115, a cell height of 56 and a part one cell high, the centre is 143. The
        // number is written at 137, the dot spans 141 to 146, and the next part starts at
        // 115+56+15 = 186.
        const double c = y + part.height * place.cellHeight / 2;
        canvas.text(30, static_cast<int>(c - 6), std::to_string(number));
        canvas.setPen(0, 0);
        canvas.setBrush(0);
        canvas.ellipse(36, static_cast<int>(c - 2), 41, static_cast<int>(c + 3));
        canvas.setNoBrush();
        drawBlock(canvas, part.terminal, floatingNodes, parts, table, 40, static_cast<int>(y),
                  part.width * place.cellWidth, part.height * place.cellHeight, 0);
        y = std::trunc(y + part.height * place.cellHeight + 15);
    }
}
