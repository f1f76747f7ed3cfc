/*
 * Sizes the window for a folded plan and then draws it. layoutSimplifiedDiagram works out the
 * canvas size from the block across the supply and from the floating parts. drawSimplifiedDiagram
 * places the blocks through a BlockDrawer according to that layout and lists the floating parts
 * below them. Sizes arrive in cells and become pixels through the DiagramCell.
 */
#include "diagram/builder/diagramLayout.h"

#include "diagram/common/builderHelpers.h"
#include "diagram/builder/floatingParts.h"
#include "diagram/render/drawDiagramBlock.h"

#include <cmath>

namespace {

constexpr int kMinWidth = 348;
constexpr int kMinHeight = 200;

// Truncates to a whole pixel count and enforces a minimum, so small diagrams still get at least a
// 348 by 200 window.
int floorAtLeast(double value, int least) {
    return std::max(static_cast<int>(std::floor(value)), least);
}
int toPixel(double value) {
    return static_cast<int>(value);
}

// The other entry of the first node (in order) that holds the key as one of its two entries.
std::string partnerOf(const NodeList& nodes, const std::string& key) {
    for (const auto& node : nodes) {
        if (node.size() < 2) continue;
        if (node[0] == key) return node[1];
        if (node[1] == key) return node[0];
    }
    return {};
}

// True only for a single two-entry node holding both supply terminals, that is, the supply's ends
// joined with nothing between them.
bool isShortedSupply(const NodeList& nodes) {
    const std::string up = terminalOf(kVirtualPowerId, kMarkUp),
                      down = terminalOf(kVirtualPowerId, kMarkDown);
    return nodes.size() == 1 && nodes[0].size() == 2 && textListContains(nodes[0], up) &&
           textListContains(nodes[0], down);
}

} // namespace

DiagramLayout layoutSimplifiedDiagram(const DiagramPlan& plan, int polarity, DiagramCell cell,
                                      int frameDeltaH) {
    DiagramLayout l;
    l.key = terminalOf(kVirtualPowerId, polarity == 1 ? kMarkDown : kMarkUp);
    for (const auto& part : plan.reversed) {
        // The widest part sets maxW; a width within 1e-7 of the current maximum does not replace
        // it.
        if (part.width - l.maxW > 1e-7) l.maxW = part.width;
        l.sumH += part.height;
    }
    l.floatingCount = static_cast<int>(plan.reversed.size());
    const NodeList& nodes = plan.result;
    if (!hasOpenPowerTerminal(nodes) && nodes.size() == 2) {
        l.top = partnerOf(nodes, l.key);
        // Both nodes must be two-entry nodes closing one loop through the supply.
        if (nodes[0].size() != 2 || nodes[1].size() != 2 || l.top.empty()) return l;
        // This point is reached only when both nodes have two entries and a partner was found.
        // Otherwise the layout is returned as Undrawable with no window size.
        l.kind = DiagramLayoutKind::Main;
        l.topWidth = elementWidth(elementOfTerminal(l.top), plan.table);
        l.topHeight = elementHeight(elementOfTerminal(l.top), plan.table);
        // With 96 by 56 cells, a 3 by 2 block and no floating parts give a width of 3·96+60 = 348
        // and a height of (2+0+1)·56+80 = 248. Each floating part adds 15 pixels for the gap drawn
        // after it.
        l.winW = floorAtLeast(maxWithTolerance(l.topWidth, l.maxW) * cell.width + 60, kMinWidth);
        l.winH =
            floorAtLeast((l.topHeight + l.sumH + 1) * cell.height + l.floatingCount * 15 + 80, kMinHeight);
    } else {
        l.kind = isShortedSupply(nodes) ? DiagramLayoutKind::ShortedSupply : DiagramLayoutKind::SupplyAlone;
        l.winW = floorAtLeast(l.maxW * cell.width + 60, kMinWidth);
        l.winH = floorAtLeast((l.sumH + 1) * cell.height + l.floatingCount * 15 + 60, kMinHeight);
    }
    l.size = {l.winW, l.winH, l.winW + 15, l.winH + frameDeltaH + 77};
    return l;
}

BlockDrawer rendererBlockDrawer() {
    return [](Canvas& canvas, const std::string& terminal, NodeList& floatingNodes,
              const OneBased<ComponentRecord>& parts, const VirtualElementTable& table, int x, int y,
              double width, double height, int mode) {
        drawDiagramBlock(canvas, terminal, floatingNodes, parts, table, x, y, width, height, mode);
    };
}

void drawSimplifiedDiagram(Canvas& canvas, const DiagramPlan& plan, const DiagramLayout& l, DiagramCell cell,
                           const BlockDrawer& drawBlock) {
    canvas.clear(0xFFFFFF);
    // One list of floating nodes for every call, so a mark the renderer has placed stays placed.
    NodeList marks = plan.floatingNodes;
    auto draw = [&](const std::string& terminal, int x, int y, double w, double h, int mode) {
        drawBlock(canvas, terminal, marks, plan.parts, plan.table, x, y, w, h, mode);
    };
    const double ch = cell.height;
    FloatingListPlace list{95, 115, cell.width, cell.height};
    switch (l.kind) {
    case DiagramLayoutKind::Main: {
        // The top block spans the window less 30-pixel margins. The two vertical lines run from
        // its middle down to the middle of the supply row drawn at h+50, joining its ends to the
        // supply's.
        const int w = toPixel(l.winW - 60), h = toPixel(l.topHeight * ch);
        draw(l.top, 30, 30, w, h, 0);
        canvas.setPen(0, 0);
        canvas.line(30, toPixel(h / 2.0 + 30), 30, toPixel(h + ch / 2 + 50));
        canvas.line(toPixel(l.winW - 30), toPixel(h / 2.0 + 30), toPixel(l.winW - 30),
                    toPixel(h + ch / 2 + 50));
        draw(l.key, 30, toPixel(h + 50), l.winW - 60, ch, 0);
        // Here the floating list starts below the supply row; the other layouts keep the defaults
        // 95 and 115.
        list.headingY = toPixel(h + 95);
        list.firstY = toPixel(h + 115);
        break;
    }
    case DiagramLayoutKind::ShortedSupply:
        draw(l.key, 30, 30, l.winW - 60, ch, 0);
        canvas.setPen(0, 0);
        // The supply row's ends drop 20 pixels and a horizontal line joins them, drawing the loop
        // beneath.
        canvas.line(30, toPixel(ch / 2 + 30), 30, toPixel(ch / 2 + 50));
        canvas.line(toPixel(l.winW - 30), toPixel(ch / 2 + 30), toPixel(l.winW - 30), toPixel(ch / 2 + 50));
        canvas.line(30, toPixel(ch / 2 + 50), toPixel(l.winW - 30), toPixel(ch / 2 + 50));
        break;
    case DiagramLayoutKind::SupplyAlone:
        draw(l.key, 30, 30, l.winW - 60, ch, 1);
        break;
    // Only the cleared canvas remains, with no floating list.
    case DiagramLayoutKind::Undrawable:
        return;
    }
    if (!plan.reversed.empty())
        drawFloatingPartList(canvas, plan.reversed, marks, plan.parts, plan.table, list, drawBlock);
}
