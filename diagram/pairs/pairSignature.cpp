/*
 * Builds a pair's signature by probing each node for the texts of A's and B's three marked
 * terminals, kept as bits in a 12-bit mask per node. A first pass records where the terminals meet
 * and which two-terminal elements hang alone on them. A second pass adds those elements' far ends
 * as probes and finds the nodes they share. A third pass looks in three-entry nodes for the entry
 * left beside each pair of probed texts.
 */
#include "diagram/pairs/pairSignature.h"

#include "diagram/common/builderHelpers.h"

namespace {

constexpr std::string_view kMarks[kPairMarkCount] = {kMarkOpen, kMarkFilled, kMarkCommon};

// Which of up to 12 probe texts a node holds, as bits; empty probes are never held.
unsigned nodeHolds(const Node& node, const std::array<std::string, 12>& probes) {
    // Example: a node holding a's probe in slot 1 and b's in slot 5 gives held = 0x22. A text held
    // twice sets its bit only once.
    unsigned held = 0;
    for (const auto& entry : node)
        for (std::size_t k = 0; k < probes.size(); ++k)
            if (!probes[k].empty() && entry == probes[k]) held |= 1u << k;
    return held;
}

// A text that may stand for an element hanging alone on a terminal or for a junction's third
// entry: never the virtual power supply and never a three-terminal terminal.
bool takesPart(const std::string& text) {
    return !text.empty() && elementOfTerminal(text) != kVirtualPowerId && !hasThreeTerminalMark(text);
}

} // namespace

// Takes a mark from 0 to kPairMarkCount - 1, the index into kMarks.
std::string_view pairMarkText(int mark) {
    return kMarks[mark];
}

void computePairSignature(const NodeList& nodes, std::string_view a, std::string_view b, PairSignature& s) {
    // The signature is reused between pairs, so every flag and text is reset before probing.
    s = PairSignature{};
    // Probe slots: 0-2 Ax, 3-5 By, 6-8 ~eAx, 9-11 ~eBy (x, y in mark order).
    std::array<std::string, 12> probes;
    for (int x = 0; x < kPairMarkCount; ++x) {
        probes[x] = std::string(a) + std::string(kMarks[x]);
        probes[3 + x] = std::string(b) + std::string(kMarks[x]);
    }
    auto holdsA = [](unsigned held, int x) { return (held >> x) & 1u; };
    auto holdsB = [](unsigned held, int y) { return (held >> (3 + y)) & 1u; };
    auto holdsFarA = [](unsigned held, int x) { return (held >> (6 + x)) & 1u; };
    auto holdsFarB = [](unsigned held, int y) { return (held >> (9 + y)) & 1u; };

    // Meetings, wires and the hanging elements.
    for (const auto& node : nodes) {
        const unsigned held = nodeHolds(node, probes);
        if (held == 0) continue;
        const bool pair = node.size() == 2;
        for (int x = 0; x < kPairMarkCount; ++x)
            for (int y = 0; y < kPairMarkCount; ++y)
                if (holdsA(held, x) && holdsB(held, y)) {
                    s.meet[x][y] = true;
                    if (pair) s.wire[x][y] = true;
                }
        if (!pair) continue;
        // Bits 0-2 are A's terminals and bits 3-5 are B's. An element counts as hanging on one
        // side only when its two-entry node touches no terminal of the other side.
        const bool touchesA = (held & 0x07u) != 0, touchesB = (held & 0x38u) != 0;
        for (int x = 0; x < kPairMarkCount; ++x) {
            if (holdsA(held, x) && !touchesB) {
                std::string t = otherNodeEntry(probes[x], node);
                if (takesPart(t)) s.attachedA[x] = std::move(t);
            }
            if (holdsB(held, x) && !touchesA) {
                std::string t = otherNodeEntry(probes[3 + x], node);
                if (takesPart(t)) s.attachedB[x] = std::move(t);
            }
        }
    }

    // Far ends, now that the hanging elements are final.
    for (int x = 0; x < kPairMarkCount; ++x) {
        // Far-end slots stay empty for marks with no hanging element, so they never match.
        if (!s.attachedA[x].empty()) probes[6 + x] = oppositeTerminal(s.attachedA[x]);
        if (!s.attachedB[x].empty()) probes[9 + x] = oppositeTerminal(s.attachedB[x]);
    }
    std::vector<unsigned> heldByNode(nodes.size());
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        // The masks are kept per node so the junction pass below reuses them without probing
        // again.
        const unsigned held = heldByNode[n] = nodeHolds(nodes[n], probes);
        for (int x = 0; x < kPairMarkCount; ++x)
            for (int y = 0; y < kPairMarkCount; ++y) {
                if (holdsFarA(held, x) && holdsFarB(held, y)) s.farMeetBoth[x][y] = true;
                if (holdsA(held, x) && holdsFarB(held, y)) s.farMeetB[x][y] = true;
                if (holdsFarA(held, x) && holdsB(held, y)) s.farMeetA[x][y] = true;
            }
    }

    // Third entries of three-entry junctions.
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        const Node& node = nodes[n];
        const unsigned held = heldByNode[n];
        if (node.size() != 3 || held == 0) continue;
        for (int family = 0; family < kTeeFamilyCount; ++family) {
            // The family's bits choose near or far slots: family 1 (kTeeFarB) reads A from slots
            // 0-2 and B from 9-11, and family 3 uses both far ranges.
            const int aSlot = family & kTeeFarA ? 6 : 0;
            const int bSlot = family & kTeeFarB ? 9 : 3;
            for (int x = 0; x < kPairMarkCount; ++x)
                for (int y = 0; y < kPairMarkCount; ++y) {
                    if (!((held >> (aSlot + x)) & 1u) || !((held >> (bSlot + y)) & 1u)) continue;
                    std::string r = thirdEntryOfNode(probes[aSlot + x], probes[bSlot + y], node);
                    if (takesPart(r)) s.tee[family][x][y] = std::move(r);
                }
        }
    }
}
