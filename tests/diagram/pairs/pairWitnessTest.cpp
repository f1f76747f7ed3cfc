// For every alternative of every case, a circuit built from nothing but that alternative's
// condition: the case must be the first to hold for it, and folding it must take exactly the
// texts that were built for it.
#include "diagram/pairs/pairCaseTable.h"
#include "diagram/pairs/reduceThreeTerminalPairs.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>

namespace {

using namespace pairSlot;

constexpr const char* kA = "变阻器1";
constexpr const char* kB = "变阻器2";

// Same slot layout as the table test: near and far ends are 6 apart for attached texts and 36 for
// tee texts.
int farOf(int slot) {
    if (slot >= kAttached && slot < kFarAttached) return slot + 6;
    if (slot >= kFarAttached && slot < kTee) return slot - 6;
    if (slot >= kTee && slot < kFarTee) return slot + 36;
    if (slot >= kFarTee) return slot - 36;
    return slot;
}
bool isFar(int slot) {
    return (slot >= kFarAttached && slot < kTee) || slot >= kFarTee;
}
int nearOf(int slot) {
    return isFar(slot) ? farOf(slot) : slot;
}
// terminal(1, 2) is kTerminal + 5, B's mark 2; attached uses the same layout from kAttached.
int terminal(int side, int mark) {
    return kTerminal + side * 3 + mark;
}
int attached(int side, int mark) {
    return kAttached + side * 3 + mark;
}

// Gives every slot a text, joins texts into nodes through a union-find over placed texts, and
// checks each node's size demand when laying out.
class WitnessBuilder {
  public:
    // Builds the circuit; false with a reason when the alternative cannot be laid out.
    bool build(const PairConjunction& atoms, std::string& why) {
        // text_, needed_ and the placed texts are not reset here, so the test uses a new builder
        // per alternative.
        std::iota(slotGroup_.begin(), slotGroup_.end(), 0);
        text_[kElementA] = kA;
        text_[kElementB] = kB;
        for (int side = 0; side < 2; ++side)
            for (int mark = 0; mark < kPairMarkCount; ++mark)
                text_[terminal(side, mark)] = std::string(side ? kB : kA) + std::string(pairMarkText(mark));
        // The six terminals are placed first, so nodes holding them come first in the laid-out
        // list.
        for (int side = 0; side < 2; ++side)
            for (int mark = 0; mark < kPairMarkCount; ++mark)
                place(text_[terminal(side, mark)]);

        // Which hanging elements and junction elements the alternative needs, and which of them
        // are one element seen from both sides.
        for (const auto& atom : atoms) {
            switch (atom.kind) {
            case PairAtom::FarMeetBoth:
                need(attached(0, atom.first)), need(attached(1, atom.second));
                break;
            case PairAtom::FarMeetB:
                need(attached(1, atom.second));
                break;
            case PairAtom::FarMeetA:
                need(attached(0, atom.first));
                break;
            case PairAtom::NotEmpty:
                need(nearOf(atom.first));
                break;
            case PairAtom::Equal:
                // An equality must pair a near text with a far one, one element seen from both
                // sides; two near or two far texts are refused.
                if (isFar(atom.first) == isFar(atom.second))
                    return (why = "equality of two near texts"), false;
                need(nearOf(atom.first)), need(nearOf(atom.second));
                // Groups the two near slots so nameElements gives them one element.
                sameElement(nearOf(atom.first), nearOf(atom.second));
                break;
            default:
                break;
            }
        }
        nameElements();

        // Each needed hanging text shares a node with exactly its terminal, on side B when the
        // slot is among the upper three.
        for (int slot : needed_)
            if (slot < kTee)
                join({text_[terminal(slot >= kAttached + 3, (slot - kAttached) % 3)], text_[slot]}, 2);
        for (int slot : needed_)
            if (slot >= kTee) {
                const int f = (slot - kTee) / 9, x = (slot - kTee) / 3 % 3, y = (slot - kTee) % 3;
                // The tee's flags choose, per side, the terminal or the far end of the element
                // hanging at that mark; the node must hold exactly those two and the junction
                // text.
                const std::string& p = f & kTeeFarA ? text_[farOf(attached(0, x))] : text_[terminal(0, x)];
                const std::string& q = f & kTeeFarB ? text_[farOf(attached(1, y))] : text_[terminal(1, y)];
                if (p.empty() || q.empty()) return (why = "a junction on a missing element"), false;
                join({p, q, text_[slot]}, 3);
            }
        for (const auto& atom : atoms) {
            const std::string& ax = text_[terminal(0, atom.first)];
            const std::string& by = text_[terminal(1, atom.second)];
            switch (atom.kind) {
            case PairAtom::Meet:
                // -1 keeps A's and B's terminals in one node of more than two entries, a meeting
                // that is not a wire.
                join({ax, by}, -1);
                break;
            case PairAtom::Wire:
                // A negated wire still joins the terminals, but under the -1 demand, so the node
                // gets a third entry.
                join({ax, by}, atom.negated ? -1 : 2);
                break;
            case PairAtom::FarMeetBoth:
                // Far ends across both hanging elements only need to share a node, with no demand
                // on its size.
                join({text_[farOf(attached(0, atom.first))], text_[farOf(attached(1, atom.second))]}, 0);
                break;
            case PairAtom::FarMeetB:
                join({ax, text_[farOf(attached(1, atom.second))]}, -1);
                break;
            case PairAtom::FarMeetA:
                join({text_[farOf(attached(0, atom.first))], by}, -1);
                break;
            default:
                break;
            }
        }
        return layOut(why);
    }

    const NodeList& nodes() const { return nodes_; }
    const std::string& text(int slot) const { return text_[slot]; }

  private:
    int findSlot(int s) { return slotGroup_[s] == s ? s : slotGroup_[s] = findSlot(slotGroup_[s]); }
    // A junction on a far end needs the element hanging there.
    void need(int slot) {
        needed_.insert(slot);
        if (slot < kTee) return;
        const int f = (slot - kTee) / 9, x = (slot - kTee) / 3 % 3, y = (slot - kTee) % 3;
        if (f & kTeeFarA) needed_.insert(attached(0, x));
        if (f & kTeeFarB) needed_.insert(attached(1, y));
    }
    void sameElement(int nearA, int nearB) { slotGroup_[findSlot(nearA)] = findSlot(nearB); }

    // Hanging elements are resistors, junction elements lamps; one element seen from both sides
    // is near at the first side's terminal and far at the other's.
    void nameElements() {
        std::map<int, std::string> groupElement;
        int resistors = 0, lamps = 0;
        // needed_ is ordered, so the lowest slot of a group names the element and gets its ∧ end.
        for (int slot : needed_) {
            const int group = findSlot(slot);
            auto it = groupElement.find(group);
            if (it == groupElement.end()) {
                const std::string element =
                    slot < kTee ? "电阻" + std::to_string(++resistors) : "电灯" + std::to_string(++lamps);
                groupElement[group] = element;
                text_[slot] = element + "∧";
                text_[farOf(slot)] = element + "∨";
            } else {
                // Seen from its second side, the element is reversed, so the near text at one side
                // equals the far text at the other: 电阻1∧ near A and 电阻1∨ near B.
                text_[slot] = it->second + "∨";
                text_[farOf(slot)] = it->second + "∧";
            }
        }
        for (int slot : needed_)
            place(text_[farOf(slot)]), place(text_[slot]);
    }

    void place(const std::string& text) {
        // Each text gets one point, numbered by first placement, as its own union-find root.
        if (point_.count(text)) return;
        point_[text] = static_cast<int>(order_.size());
        order_.push_back(text);
        parent_.push_back(static_cast<int>(parent_.size()));
        size_.push_back(0);
    }
    int find(int p) { return parent_[p] == p ? p : parent_[p] = find(parent_[p]); }

    // Puts the texts in one node. size: 2 or 3 exactly, -1 never two entries, 0 no demand.
    void join(std::initializer_list<std::string> texts, int size) {
        int root = -1;
        for (const auto& t : texts) {
            place(t);
            const int p = find(point_[t]);
            if (root < 0)
                root = p;
            else
                parent_[p] = root;
        }
        // All texts were hung under the first text's root; the demand is keyed by that text and
        // resolved through find at layout, so later joins into the same node count toward it.
        demands_.emplace_back(*texts.begin(), size);
    }

    bool layOut(std::string& why) {
        std::map<int, Node> byRoot;
        std::vector<int> rootOrder;
        // Nodes come out in the order of their first-placed text, and entries within a node keep
        // placement order.
        for (std::size_t p = 0; p < order_.size(); ++p) {
            const int root = find(static_cast<int>(p));
            if (!byRoot.count(root)) rootOrder.push_back(root);
            byRoot[root].push_back(order_[p]);
        }
        for (const auto& [text, size] : demands_) {
            Node& node = byRoot[find(point_[text])];
            // Exact demands check the final node, so a join that merges two demanded nodes fails
            // here, naming the text that made the demand.
            if (size > 0 && static_cast<int>(node.size()) != size)
                return (why = "a node needs " + std::to_string(size) + " entries: " + text), false;
            // A supply terminal keeps a meeting from being a wire and is never a hanging element.
            if (size < 0 && node.size() == 2) node.push_back("拟电源1∧");
        }
        for (int root : rootOrder)
            nodes_.push_back(byRoot[root]);
        return true;
    }

    std::array<std::string, kCount> text_;
    std::array<int, kCount> slotGroup_{};
    std::set<int> needed_;
    std::map<std::string, int> point_;
    std::vector<std::string> order_;
    std::vector<int> parent_, size_;
    std::vector<std::pair<std::string, int>> demands_;
    NodeList nodes_;
};

TEST(PairCaseWitnesses, EveryAlternativeFoldsItsOwnShapeFirst) {
    int witnesses = 0;
    for (const auto& row : pairCaseTable())
        for (std::size_t k = 0; k < row.alternatives.size(); ++k) {
            SCOPED_TRACE("row " + std::to_string(row.number) + " alternative " + std::to_string(k + 1));
            WitnessBuilder witness;
            std::string why;
            if (!witness.build(row.alternatives[k], why)) {
                ADD_FAILURE() << why;
                continue;
            }

            PairSignature signature;
            computePairSignature(witness.nodes(), kA, kB, signature);
            PairTexts texts;
            resolvePairTexts(kA, kB, signature, texts);
            // The witness must be caught by its own row and by no earlier one.
            const PairCase* first = firstHoldingPairCase(signature, texts);
            if (!first || first->number != row.number) {
                ADD_FAILURE() << "first row holding: " << (first ? first->number : 0);
                continue;
            }

            NodeList nodes = witness.nodes();
            NodeList expected = nodes;
            for (auto& node : expected) {
                Node kept;
                for (const auto& entry : node) {
                    bool gone = false;
                    // Renamed texts become the new element's terminal; with an empty table and
                    // counter 0 the fold makes 拟组件1.
                    for (const auto& rename : row.renames)
                        if (entry == witness.text(rename.slot))
                            kept.push_back("拟组件1" + rename.mark), gone = true;
                    for (auto slot : row.deleted)
                        gone = gone || entry == witness.text(slot);
                    if (!gone) kept.push_back(entry);
                }
                node = kept;
            }
            TextList members;
            for (auto slot : row.members)
                members.push_back(witness.text(slot));
            // The side list guarded by this alternative (or the only one).
            std::array<std::string, 2> sides = row.sides[0].sides;
            // Keeps the first side list unless one is guarded by exactly this alternative.
            for (const auto& choice : row.sides)
                if (choice.guard == row.alternatives[k]) sides = choice.sides;

            VirtualElementTable table;
            int counter = 0;
            EXPECT_EQ(reduceThreeTerminalPairs(nodes, table, counter), 1);
            // Skips the record checks after a failed fold, so table.at(1) is never read from an
            // empty table.
            if (table.count() < 1) continue;
            EXPECT_EQ(table.at(1).marker, row.marker);
            EXPECT_EQ(table.at(1).members, members);
            EXPECT_EQ(table.at(1).sides, (TextList{sides[0], sides[1]}));
            EXPECT_EQ(nodes, expected);
            ++witnesses;
        }
    // Counts the alternatives that folded; 566 over 561 rows of one or two alternatives means five
    // rows carry two.
    EXPECT_EQ(witnesses, 566);
}

} // namespace
