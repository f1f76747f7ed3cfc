/*
 * Reads parsed pair-shape rows against one ordered pair. resolvePairTexts fills every slot of
 * PairTexts from the two ids and the pair's signature. conjunctionHolds and holdingAlternative
 * test a row's atoms against the signature's flags and those texts. evaluatePairSize runs a row's
 * postfix size code and measures elements through the table. The texts must be resolved before any
 * atom or size that names a slot is evaluated.
 */
#include "diagram/pairs/pairCaseEval.h"

#include "diagram/common/builderHelpers.h"

#include <cassert>

void resolvePairTexts(std::string_view a, std::string_view b, const PairSignature& s, PairTexts& texts) {
    using namespace pairSlot;
    auto& t = texts.text;
    t[kElementA] = a;
    t[kElementB] = b;
    // Side B follows side A by three slots in each group: B with mark 2 lands in kTerminal + 3 + 2
    // = 7.
    for (int x = 0; x < kPairMarkCount; ++x) {
        t[kTerminal + x] = std::string(a) + std::string(pairMarkText(x));
        t[kTerminal + 3 + x] = std::string(b) + std::string(pairMarkText(x));
        t[kAttached + x] = s.attachedA[x];
        t[kAttached + 3 + x] = s.attachedB[x];
        // Far-end slots hold the opposite terminal of the hanging element's near end.
        t[kFarAttached + x] = oppositeTerminal(s.attachedA[x]);
        t[kFarAttached + 3 + x] = oppositeTerminal(s.attachedB[x]);
    }
    for (int f = 0; f < kTeeFamilyCount; ++f)
        for (int x = 0; x < kPairMarkCount; ++x)
            for (int y = 0; y < kPairMarkCount; ++y) {
                // k runs over family, then first mark, then second mark. Family 1 with marks 2 and
                // 0 gives k = 15, which is slot 35, and far slot 71.
                const int k = f * 9 + x * 3 + y;
                t[kTee + k] = s.tee[f][x][y];
                t[kFarTee + k] = oppositeTerminal(s.tee[f][x][y]);
            }
}

namespace {

bool atomHolds(const PairAtom& atom, const PairSignature& s, const PairTexts& texts) {
    // Flag atoms read first and second as mark indices; NotEmpty and Equal read them as slots.
    const int x = atom.first, y = atom.second;
    bool holds = false;
    switch (atom.kind) {
    case PairAtom::Meet:
        holds = s.meet[x][y];
        break;
    case PairAtom::Wire:
        holds = s.wire[x][y];
        break;
    case PairAtom::FarMeetBoth:
        holds = s.farMeetBoth[x][y];
        break;
    case PairAtom::FarMeetB:
        holds = s.farMeetB[x][y];
        break;
    case PairAtom::FarMeetA:
        holds = s.farMeetA[x][y];
        break;
    case PairAtom::NotEmpty:
        holds = !texts.text[atom.first].empty();
        break;
    case PairAtom::Equal:
        holds = texts.text[atom.first] == texts.text[atom.second];
        break;
    }
    // Negation is applied by comparing with the negated bit, which inverts the result.
    return holds != atom.negated;
}

} // namespace

bool conjunctionHolds(const PairConjunction& atoms, const PairSignature& s, const PairTexts& texts) {
    for (const auto& atom : atoms)
        if (!atomHolds(atom, s, texts)) return false;
    return true;
}

int holdingAlternative(const PairCase& row, const PairSignature& s, const PairTexts& texts) {
    for (std::size_t k = 0; k < row.alternatives.size(); ++k)
        if (conjunctionHolds(row.alternatives[k], s, texts)) return static_cast<int>(k);
    return -1;
}

double evaluatePairSize(const PairSizeCode& code, const PairTexts& texts, const VirtualElementTable& table) {
    std::vector<double> stack;
    stack.reserve(8);
    for (const auto& op : code) {
        switch (op.kind) {
        case PairSizeOp::Width:
        case PairSizeOp::Height: {
            const std::string& text = texts.text[op.slot];
            // Slots 0 and 1 hold element ids. Every other slot holds a terminal text, whose
            // element is measured.
            const std::string id = op.slot <= pairSlot::kElementB ? text : elementOfTerminal(text);
            stack.push_back(op.kind == PairSizeOp::Width ? elementWidth(id, table)
                                                         : elementHeight(id, table));
            break;
        }
        case PairSizeOp::Constant:
            stack.push_back(op.value);
            break;
        case PairSizeOp::Add: {
            const double right = stack.back();
            stack.pop_back();
            // Add pops the right operand and adds it into the left, which is now the top.
            stack.back() += right;
            break;
        }
        case PairSizeOp::Max: {
            // Two operands keep the first unless the second is larger beyond tolerance; more go
            // through maxOfFive, which keeps the earliest of values within tolerance.
            double v[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
            // Max takes the top n values in their pushed order. For "max(1, 2, 3)", 1, 2 and 3 are
            // replaced by 3.
            const std::size_t n = op.count, base = stack.size() - n;
            for (std::size_t k = 0; k < n; ++k)
                v[k] = stack[base + k];
            stack.resize(base);
            stack.push_back(n == 2 ? maxWithTolerance(v[0], v[1]) : maxOfFive(v[0], v[1], v[2], v[3], v[4]));
            break;
        }
        }
    }
    assert(stack.size() == 1);
    // Code that leaves an empty stack yields 0.0 when assertions are off.
    return stack.empty() ? 0.0 : stack.back();
}
