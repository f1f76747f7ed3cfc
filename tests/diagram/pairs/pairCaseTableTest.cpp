// The case table as data: every row reads, and every row keeps the rules that make a fold sound.
#include "diagram/pairs/pairCaseTable.h"
#include "diagram/pairs/pairCaseParser.h"
#include "diagram/pairs/pairCaseRows.h"
#include "text/gbk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>
#include <set>

namespace {

using namespace pairSlot;

// Terminal slots lie in [kTerminal, kAttached), three marks per side, side 0 being A and side 1 B,
// so kTerminal + 4 is B's mark 1.
bool isTerminal(int slot) {
    return slot >= kTerminal && slot < kAttached;
}
// Far texts are far attached slots below kTee and far tee slots from kFarTee up.
bool isFar(int slot) {
    return (slot >= kFarAttached && slot < kTee) || slot >= kFarTee;
}
int sideOfTerminal(int slot) {
    return (slot - kTerminal) / 3;
}
int markOfTerminal(int slot) {
    return (slot - kTerminal) % 3;
}
// The other end of an attached or tee text; terminals and elements have none.
int farOf(int slot) {
    // Attached far ends sit 6 above their near ends and tee far ends 36 above, so kAttached + 2,
    // A's hanging text at mark 2, maps to kAttached + 8 and back.
    if (slot >= kAttached && slot < kFarAttached) return slot + 6;
    if (slot >= kFarAttached && slot < kTee) return slot - 6;
    if (slot >= kTee && slot < kFarTee) return slot + 36;
    if (slot >= kFarTee) return slot - 36;
    return slot;
}
int nearOf(int slot) {
    // Folds a far text back to its near end; every other slot maps to itself.
    return isFar(slot) ? farOf(slot) : slot;
}

// Texts that one alternative of a condition makes equal, and texts it forces to exist.
class AlternativeFacts {
  public:
    // Union-find over slots, each starting as its own class; unions happen only in this loop,
    // before nonEmptyClasses_ is filled, so the classes stored there are final.
    explicit AlternativeFacts(const PairConjunction& atoms) {
        std::iota(parent_.begin(), parent_.end(), 0);
        std::set<int> nonEmpty; // near slots of attached and tee texts known to be there
        for (const auto& atom : atoms) {
            switch (atom.kind) {
            case PairAtom::FarMeetBoth:
                // kAttached + mark is A's hanging text at that mark and kAttached + 3 + mark is
                // B's; a meeting of far ends needs both hanging elements.
                nonEmpty.insert(kAttached + atom.first);
                nonEmpty.insert(kAttached + 3 + atom.second);
                break;
            case PairAtom::FarMeetB:
                nonEmpty.insert(kAttached + 3 + atom.second);
                break;
            case PairAtom::FarMeetA:
                nonEmpty.insert(kAttached + atom.first);
                break;
            case PairAtom::NotEmpty:
                nonEmpty.insert(nearOf(atom.first));
                break;
            case PairAtom::Equal:
                unite(atom.first, atom.second);
                // Uniting the far ends too keeps equal texts on one element: if two near texts are
                // the same element, so are their other ends.
                unite(farOf(atom.first), farOf(atom.second));
                // "~t" of an empty t is a text no attached or tee text equals.
                if (isFar(atom.first) != isFar(atom.second)) {
                    nonEmpty.insert(nearOf(atom.first));
                    nonEmpty.insert(nearOf(atom.second));
                }
                break;
            default:
                break;
            }
        }
        // A tee text built on a far end exists only when that hanging element does.
        for (int slot : std::set<int>(nonEmpty))
            if (slot >= kTee) {
                // Tee slots decode nine per family: f holds the far flags, x is A's mark and y is
                // B's, so kTee + 14 gives f = 1, x = 1, y = 2.
                const int f = (slot - kTee) / 9, x = (slot - kTee) / 3 % 3, y = (slot - kTee) % 3;
                if (f & kTeeFarA) nonEmpty.insert(kAttached + x);
                if (f & kTeeFarB) nonEmpty.insert(kAttached + 3 + y);
            }
        // Only class roots are stored, so a later lookup of any member of a non-empty class finds
        // it.
        for (int slot : nonEmpty)
            nonEmptyClasses_.insert(find(slot));
    }

    int textClass(int slot) { return find(slot); }
    // Texts of one element share a key: A, B, or a two-terminal element through either end.
    int elementKey(int slot) {
        // Negative keys cannot clash with slot classes, which are indices from zero.
        if (slot == kElementA || (isTerminal(slot) && sideOfTerminal(slot) == 0)) return -1;
        if (slot == kElementB || (isTerminal(slot) && sideOfTerminal(slot) == 1)) return -2;
        // The smaller root of a text and of its far end names a two-terminal element, the same
        // from either end or through any equal text.
        return std::min(find(slot), find(farOf(slot)));
    }
    bool exists(int slot) {
        // Elements and terminals always exist; a far text exists when its near end's class is
        // known non-empty.
        if (slot < kAttached) return true;
        return nonEmptyClasses_.count(find(nearOf(slot))) > 0 ||
               (isFar(slot) ? false : nonEmptyClasses_.count(find(slot)) > 0);
    }

  private:
    // Recursive find with path compression; unite hangs a's root under b's.
    int find(int s) { return parent_[s] == s ? s : parent_[s] = find(parent_[s]); }
    void unite(int a, int b) { parent_[find(a)] = find(b); }

    std::array<int, kCount> parent_{};
    std::set<int> nonEmptyClasses_;
};

// Keeps the slot operands of width and height lookups in code order and drops every other op.
std::vector<int> sizeSlots(const PairSizeCode& code) {
    std::vector<int> slots;
    for (const auto& op : code)
        if (op.kind == PairSizeOp::Width || op.kind == PairSizeOp::Height) slots.push_back(op.slot);
    return slots;
}

// Two uppercase hex digits per GBK byte, so a byte 0x0A becomes "0A"; digits holds two characters
// and the terminator.
std::string gbkHex(const std::string& utf8) {
    const auto gbk = utf8ToGbk(utf8);
    std::string hex;
    for (unsigned char c : gbk.text) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", c);
        hex += digits;
    }
    return hex;
}

// Expands "2-5, 9" to 2, 3, 4, 5, 9; std::stoi skips the space after each comma, and a malformed
// item throws.
std::vector<int> expandRows(const std::string& list) {
    std::vector<int> rows;
    std::size_t pos = 0;
    while (pos < list.size()) {
        std::size_t end = list.find(',', pos);
        if (end == std::string::npos) end = list.size();
        const std::string item = list.substr(pos, end - pos);
        const auto dash = item.find('-');
        const int first = std::stoi(item.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(item.substr(dash + 1));
        for (int r = first; r <= last; ++r)
            rows.push_back(r);
        pos = end + 1;
    }
    return rows;
}

TEST(PairCaseTable, EveryRowReadsInOrder) {
    // Rows must parse in table order and carry their position plus one as number, and
    // pairCaseTable must hold exactly as many.
    for (int k = 0; k < kPairCaseRowCount; ++k) {
        std::string error;
        auto row = parsePairCase(kPairCaseRows[k], error);
        ASSERT_TRUE(row) << "row " << k + 1 << ": " << error;
        EXPECT_EQ(row->number, k + 1);
    }
    ASSERT_EQ(pairCaseTable().size(), static_cast<std::size_t>(kPairCaseRowCount));
}

// Look-alike Greek and Cyrillic letters are different markers: each row's marker is checked by its
// GBK code against the list of markers and the rows they own.
TEST(PairCaseTable, MarkersAreTheTabledCharacters) {
    const std::vector<std::pair<std::string, std::string>> markerRows = {
        {"A6C7", "1"},
        {"A6C8", "2-5"},
        {"A6C9", "6-9"},
        {"A6CA", "10-13"},
        {"A6CC", "14-17"},
        {"A6CD", "18, 22, 26, 30"},
        {"A6D0", "19, 21, 23, 25, 27, 29, 31, 33"},
        {"A6CB", "20, 24, 28, 32"},
        {"A6CF", "34, 36, 38, 40, 42, 43, 46, 47"},
        {"A6CE", "35, 37, 39, 41, 44, 45, 48, 49"},
        {"A6D2", "50-53"},
        {"A6D3", "54-57"},
        {"A6D1", "58-59"},
        {"A6D4", "60-67"},
        {"A7DE", "68-75"},
        {"A8CA", "76-79"},
        {"A7D7", "80-81"},
        {"A7EE", "82-89"},
        {"A8D1", "90-93"},
        {"A6D8", "94-97"},
        {"A7D1", "98-101"},
        {"A7D2", "102-103"},
        {"A7D3", "104-107"},
        {"A7D4", "108-111"},
        {"A7D5", "112-115"},
        {"A7D6", "116-117"},
        {"A7D8", "118-121"},
        {"A7D9", "122-123"},
        {"A7DA", "124-127"},
        {"A7DB", "128-131"},
        {"A7DC", "132-135"},
        {"A7DD", "136-137"},
        {"A7DF", "138-141"},
        {"A7E0", "142-145"},
        {"A7E1", "146-149"},
        {"A7E2", "150-153"},
        {"A7E3", "154-157"},
        {"A7E4", "158-161"},
        {"A7E5", "162-165"},
        {"A7E6", "166-169"},
        {"A7E7", "170-173"},
        {"A7E8", "174-177"},
        {"A7E9", "178-181"},
        {"A7EA", "182-185"},
        {"A7EB", "186-189"},
        {"A7EC", "190-193"},
        {"A7ED", "194-197"},
        {"A7EF", "198-201"},
        {"A7F0", "202-205"},
        {"A7F1", "206-209"},
        {"A8C5", "210-213"},
        {"A8C9", "214-217"},
        {"A1A6", "218-221"},
        {"A841", "222-225"},
        {"A8D3", "226-229"},
        {"A840", "230-233"},
        {"A842", "234-237"},
        {"A8DA", "238-241"},
        {"A8DE", "242-245"},
        {"A8E2", "246-249"},
        {"A8E6", "250-253"},
        {"A8C6", "254-257"},
        {"A8CD", "258-261"},
        {"A8D0", "262-265"},
        {"A8D4", "266-269"},
        {"A8D7", "270-273"},
        {"A8E7", "274-277"},
        {"A8DB", "278-281"},
        {"A8E3", "282-285"},
        {"A8C7", "286-289"},
        {"A8CB", "290-293"},
        {"A8D5", "294-297"},
        {"A8D8", "298-301"},
        {"A8E8", "302-305"},
        {"A8DC", "306-309"},
        {"A8E0", "310-313"},
        {"A8E4", "314-317"},
        {"A8C8", "318-321"},
        {"A8CC", "322-325"},
        {"A8CF", "326-329"},
        {"A8D2", "330-333"},
        {"A8D6", "334-337"},
        {"A8D9", "338-341"},
        {"A8E9", "342-345"},
        {"A8DD", "346-349"},
        {"A8E1", "350-353"},
        {"A8E5", "354-357"},
        {"A6D5", "358-361"},
        {"A6D7", "362-365"},
        {"A9B8", "366-369"},
        {"A9B0", "370-373"},
        {"A9B9", "374-377"},
        {"A9B1", "378-381"},
        {"A9BA", "382-385"},
        {"A9B2", "386-389"},
        {"A9BB", "390-393"},
        {"A9B3", "394-397"},
        {"A9BC", "398-401"},
        {"A9B4", "402-403"},
        {"A9BD", "404-407"},
        {"A9B5", "408-409"},
        {"A9BF", "410-411"},
        {"A9B7", "412-413"},
        {"A9C8", "414-417"},
        {"A9C0", "418-421"},
        {"A9C9", "422-425"},
        {"A9C1", "426-429"},
        {"A9CA", "430-433"},
        {"A9C2", "434-437"},
        {"A9CB", "438-441"},
        {"A9C3", "442-445"},
        {"A9CC", "446-449"},
        {"A9C4", "450-453"},
        {"A9CD", "454-457"},
        {"A9C5", "458-461"},
        {"A9CE", "462-465"},
        {"A9C6", "466-469"},
        {"A9CF", "470-473"},
        {"A9C7", "474-477"},
        {"A9D8", "478-481"},
        {"A9D0", "482-485"},
        {"A9D9", "486-489"},
        {"A9D1", "490-493"},
        {"A9DA", "494-497"},
        {"A9D2", "498-501"},
        {"A9DB", "502-505"},
        {"A9D3", "506-509"},
        {"A9DC", "510-513"},
        {"A9D4", "514-517"},
        {"A9DD", "518-521"},
        {"A9D5", "522-525"},
        {"A9DE", "526-529"},
        {"A9D6", "530-533"},
        {"A9DF", "534-537"},
        {"A9D7", "538-541"},
        {"A9E8", "542-545"},
        {"A9E0", "546-549"},
        {"A9E9", "550-553"},
        {"A9E1", "554-557"},
        {"A1FE", "558-561"}};
    // The counts guard the list itself: 140 markers over 561 rows, each row met once and all met,
    // so a dropped or doubled row fails.
    ASSERT_EQ(markerRows.size(), 140u);
    const auto& table = pairCaseTable();
    ASSERT_EQ(table.size(), 561u);
    std::set<int> covered;
    for (const auto& [code, rows] : markerRows)
        for (int r : expandRows(rows)) {
            // Rows are numbered from 1 and the table is indexed from 0.
            EXPECT_EQ(gbkHex(table[r - 1].marker), code) << "row " << r;
            EXPECT_TRUE(covered.insert(r).second) << "row " << r << " listed twice";
        }
    EXPECT_EQ(covered.size(), 561u);
}

TEST(PairCaseTable, EveryRowFoldsItsShapeSoundly) {
    for (const auto& row : pairCaseTable()) {
        SCOPED_TRACE("row " + std::to_string(row.number));
        // Only this marker makes a three-terminal element; every other row yields a two-terminal
        // one, and the multiset comparison catches a mark given out twice.
        const bool threeTerminal = row.marker == "〓";

        // The new element's terminals, each given out once.
        std::multiset<std::string> marks;
        for (const auto& rename : row.renames)
            marks.insert(rename.mark);
        const std::multiset<std::string> expectedMarks =
            threeTerminal ? std::multiset<std::string>{"○", "●", "◎"} : std::multiset<std::string>{"∧", "∨"};
        EXPECT_EQ(marks, expectedMarks);

        // All six terminals of A and B leave the node list or become the new element's.
        std::vector<int> old;
        for (const auto& rename : row.renames)
            old.push_back(rename.slot);
        old.insert(old.end(), row.deleted.begin(), row.deleted.end());
        // Renamed and deleted slots are counted together, so a terminal both renamed and deleted
        // counts twice and fails.
        for (int t = kTerminal; t < kAttached; ++t)
            EXPECT_EQ(std::count(old.begin(), old.end(), t), 1) << "terminal slot " << t;

        // Members run from a terminal of one element of the pair to one of the other.
        ASSERT_GE(row.members.size(), 2u);
        ASSERT_LE(row.members.size(), 7u);
        const int first = row.members.front(), last = row.members.back();
        ASSERT_TRUE(isTerminal(first) && isTerminal(last));
        EXPECT_NE(sideOfTerminal(first), sideOfTerminal(last));
        // Interior members are hanging or junction texts, never terminals or the elements
        // themselves.
        for (std::size_t k = 1; k + 1 < row.members.size(); ++k)
            EXPECT_GE(row.members[k], kAttached);

        // One side list per alternative, guarded by it when there are two.
        ASSERT_TRUE(row.alternatives.size() == 1 || row.alternatives.size() == 2);
        ASSERT_EQ(row.sides.size(), row.alternatives.size());
        for (std::size_t k = 0; k < row.sides.size(); ++k) {
            const auto& choice = row.sides[k];
            const bool guardIsAlternative = std::find(row.alternatives.begin(), row.alternatives.end(),
                                                      choice.guard) != row.alternatives.end();
            // With one alternative the guard must be empty; with two, each guard must be one of
            // the alternatives.
            EXPECT_TRUE(row.alternatives.size() == 1 ? choice.guard.empty() : guardIsAlternative);
            // An end terminal gives its side by the rule; a ◎ member's side is the row's own.
            if (markOfTerminal(first) != kCommonMark) {
                // The rule: an open first terminal means "左" and a filled one "右", mirrored for
                // the last member.
                EXPECT_EQ(choice.sides[0], markOfTerminal(first) == kOpenMark ? "左" : "右");
            }
            if (markOfTerminal(last) != kCommonMark) {
                EXPECT_EQ(choice.sides[1], markOfTerminal(last) == kOpenMark ? "右" : "左");
            }
        }

        for (const auto& alternative : row.alternatives) {
            // Facts are rebuilt per alternative, since each may make different texts equal or
            // present.
            AlternativeFacts facts(alternative);
            // Every text the row uses is there whenever the alternative holds.
            std::vector<int> used(row.members.begin(), row.members.end());
            // old adds the renamed and deleted texts, the ones the fold edits in the node list.
            used.insert(used.end(), old.begin(), old.end());
            for (int slot : sizeSlots(row.width))
                used.push_back(slot);
            for (int slot : sizeSlots(row.height))
                used.push_back(slot);
            for (int slot : used)
                EXPECT_TRUE(facts.exists(slot)) << "slot " << slot << " may be empty";

            // No text is rewritten twice, not even under another name the condition makes equal.
            std::set<int> oldClasses;
            for (int slot : old)
                EXPECT_TRUE(oldClasses.insert(facts.textClass(slot)).second) << "slot " << slot;

            // Both ends of every absorbed two-terminal element leave.
            std::set<int> memberElements;
            for (int slot : row.members) {
                memberElements.insert(facts.elementKey(slot));
                if (slot >= kAttached) {
                    // A hanging or junction member must have both its ends renamed or deleted, or
                    // half of the absorbed element would stay in the node list.
                    EXPECT_TRUE(oldClasses.count(facts.textClass(slot))) << "member slot " << slot;
                    EXPECT_TRUE(oldClasses.count(facts.textClass(farOf(slot)))) << "member slot " << slot;
                }
            }
            // The sizes measure exactly the members' elements, each once.
            for (const auto* code : {&row.width, &row.height}) {
                std::multiset<int> measured;
                for (int slot : sizeSlots(*code))
                    measured.insert(facts.elementKey(slot));
                // The set of member elements is compared with the multiset of measured ones, so an
                // element measured twice or a stray element fails; A and B map to -1 and -2 and
                // must each be measured once.
                EXPECT_EQ(measured, std::multiset<int>(memberElements.begin(), memberElements.end()));
            }
        }
    }
}

} // namespace
