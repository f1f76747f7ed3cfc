// What the signature of 变阻器1 (A) and 变阻器2 (B) records for small node lists.
#include "diagram/pairs/pairSignature.h"

#include "pairTestSupport.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Mark indices used as subscripts of every flag and text array below, the first for A's mark and
// the second for B's.
constexpr int O = kOpenMark, F = kFilledMark, C = kCommonMark;

// True when any cell of a two-dimensional flag array is set; an empty array gives false.
bool anyFlag(const PairSignature::Flags& flags) {
    for (const auto& row : flags)
        for (bool flag : row)
            if (flag) return true;
    return false;
}

// True when any tee family holds a text in any cell.
bool anyTee(const PairSignature& s) {
    for (const auto& family : s.tee)
        for (const auto& row : family)
            for (const auto& text : row)
                if (!text.empty()) return true;
    return false;
}

struct SignatureCase {
    const char* what;
    const char* nodes;
    std::function<void(const PairSignature&)> check;
};

// Each case parses its node list and checks only the entries it names; the rest are not asserted.
const std::vector<SignatureCase> kCases = {
    {"a junction of three entries meets without a wire and gives its third entry",
     "{变阻器1○, 变阻器2○, 电阻1∧}",
     [](const PairSignature& s) {
         EXPECT_TRUE(s.meet[O][O]);
         // A three-entry node meets but is not a wire; compare the two-entry node of the wire case
         // below.
         EXPECT_FALSE(s.wire[O][O]);
         EXPECT_EQ(s.tee[kTeeTerminals][O][O], "电阻1∧");
     }},
    {"the virtual power supply is never a third entry", "{变阻器1○, 变阻器2○, 拟电源1∧}",
     [](const PairSignature& s) {
         EXPECT_TRUE(s.meet[O][O]);
         EXPECT_EQ(s.tee[kTeeTerminals][O][O], "");
     }},
    {"nor is a terminal of a third three-terminal element", "{变阻器1○, 变阻器2○, 变阻器3◎}",
     [](const PairSignature& s) {
         EXPECT_TRUE(s.meet[O][O]);
         EXPECT_EQ(s.tee[kTeeTerminals][O][O], "");
     }},
    {"two terminals alone in a node are wired and hang nothing on each other", "{变阻器1◎, 变阻器2●}",
     [](const PairSignature& s) {
         EXPECT_TRUE(s.wire[C][F]);
         EXPECT_EQ(s.attachedA[C], "");
         // Neither terminal hangs anything, because the other entry is a terminal of the pair.
         EXPECT_EQ(s.attachedB[F], "");
     }},
    {"nothing hangs on a terminal through the supply, another three-terminal element or a crowded node",
     "{变阻器1◎, 拟电源1∧}, {变阻器1○, 拟组件3○}, {变阻器1●, 电阻1∧, 电阻2∧}",
     [](const PairSignature& s) {
         EXPECT_EQ(s.attachedA[C], "");
         EXPECT_EQ(s.attachedA[O], "");
         EXPECT_EQ(s.attachedA[F], "");
     }},
    {"the last node with a hanging element wins", "{变阻器1◎, 电阻1∧}, {变阻器1◎, 电阻2∧}",
     [](const PairSignature& s) { EXPECT_EQ(s.attachedA[C], "电阻2∧"); }},
    {"a later node that does not qualify keeps the earlier element",
     "{变阻器2◎, 电阻1∧}, {变阻器2◎, 拟电源1∧}",
     [](const PairSignature& s) { EXPECT_EQ(s.attachedB[C], "电阻1∧"); }},
    {"the last junction wins, one holding the supply is passed over",
     "{变阻器1○, 变阻器2○, 电阻1∧}, {变阻器1○, 变阻器2○, 电阻2∧}, {变阻器1●, 变阻器2●, 电阻3∧}, "
     "{变阻器1●, 变阻器2●, 拟电源1∨}",
     [](const PairSignature& s) {
         EXPECT_EQ(s.tee[kTeeTerminals][O][O], "电阻2∧");
         // The O/O pair appears twice and the later node wins; the F/F node holding the supply is
         // skipped, leaving the earlier one.
         EXPECT_EQ(s.tee[kTeeTerminals][F][F], "电阻3∧");
     }},
    {"far ends meet across both hanging elements, and each far end meets the other's terminal",
     "{变阻器1●, 电阻1∧}, {变阻器2●, 电阻2∧}, {电阻1∨, 电阻2∨}, {变阻器1○, 电阻3∧}, {电阻3∨, 变阻器2◎, "
     "电灯1∧}, "
     "{变阻器2○, 电阻4∧}, {电阻4∨, 变阻器1◎, 电灯1∨}",
     [](const PairSignature& s) {
         EXPECT_EQ(s.attachedA[F], "电阻1∧");
         EXPECT_EQ(s.attachedB[F], "电阻2∧");
         EXPECT_TRUE(s.farMeetBoth[F][F]);
         // 电阻3 hangs on A○ and its far end 电阻3∨ meets B◎, so farMeetA is indexed by the hanging
         // mark, then the met mark; the swapped cell stays false.
         EXPECT_TRUE(s.farMeetA[O][C]);
         EXPECT_TRUE(s.farMeetB[C][O]);
         EXPECT_FALSE(s.farMeetA[C][O]);
     }},
    {"an element reaches the other side only from the terminal it hangs alone on",
     "{变阻器1○, 电阻1∧, 电灯1∧}, {电阻1∨, 变阻器2○}",
     [](const PairSignature& s) {
         EXPECT_EQ(s.attachedA[O], "");
         // A○'s node has three entries, so nothing hangs there, while B○'s two-entry node hangs
         // 电阻1 by its ∨ end; its far end 电阻1∧ shares A○'s node, giving farMeetB[O][O].
         EXPECT_EQ(s.attachedB[O], "电阻1∨");
         EXPECT_FALSE(anyFlag(s.farMeetA));
         EXPECT_TRUE(s.farMeetB[O][O]);
         EXPECT_FALSE(s.meet[O][O]);
     }},
    {"junctions on far ends fill the tee families",
     "{变阻器1○, 电阻1∧}, {变阻器2◎, 电阻2∧}, {电阻1∨, 电阻2∨, 电阻3∧}, {变阻器1●, 电阻2∨, 电阻4∧}, "
     "{电阻1∨, 变阻器2●, 电阻5∧}",
     [](const PairSignature& s) {
         // The family is chosen by which side reaches the junction through a hanging element's far
         // end: both, only B, or only A.
         EXPECT_EQ(s.tee[kTeeFarBoth][O][C], "电阻3∧");
         EXPECT_EQ(s.tee[kTeeFarB][F][C], "电阻4∧");
         EXPECT_EQ(s.tee[kTeeFarA][O][F], "电阻5∧");
     }},
    {"elements hanging on A and B whose ends meet nothing give no flag and no junction",
     "{变阻器1◎, 电阻1∧}, {电阻1∨, 拟电源1∧}, {变阻器2◎, 电阻2∧}, {电阻2∨, 拟电源1∨}",
     [](const PairSignature& s) {
         EXPECT_EQ(s.attachedA[C], "电阻1∧");
         EXPECT_EQ(s.attachedB[C], "电阻2∧");
         for (const auto* flags : {&s.meet, &s.wire, &s.farMeetBoth, &s.farMeetA, &s.farMeetB})
             EXPECT_FALSE(anyFlag(*flags));
         EXPECT_FALSE(anyTee(s));
     }},
};

TEST(PairSignature, RecordsHowThePairMeets) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const NodeList nodes = parseNodes(c.nodes);
        PairSignature signature;
        signature.attachedA[C] = "stale"; // nothing of an earlier pair survives
        computePairSignature(nodes, "变阻器1", "变阻器2", signature);
        c.check(signature);
    }
}

} // namespace
