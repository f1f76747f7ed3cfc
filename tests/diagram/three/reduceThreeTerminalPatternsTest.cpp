// The three-terminal folding pass on small circuits whose folds were worked out by hand (and
// the witness table by a separate transcription of the shapes), not by this implementation.
#include "diagram/three/reduceThreeTerminalPatterns.h"

#include "diagram/builder/resolveVirtualTerminal.h"

#include "text/gbk.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

// Witness circuits in a short notation: nodes separated by "|", entries by blanks, each entry
// an element letter and its mark. X is the element under test; A, B, C hang on X○, X◎, X●;
// P, Q are the branches of a guarded node; S is the virtual power supply; N the new block.
struct Witness {
    // Used only to label failures in the trace.
    int number;
    // Nodes in the short notation, before the fold. `after` holds the nodes the fold must leave. A
    // blank segment there is a node that was emptied but kept, so the node count stays the same.
    const char* before;
    const char* marker;
    // The new block's members, in the order the block must list them. `side` is its single side
    // entry.
    const char* members;
    const char* side;
    const char* after;
    // The expected size of the block depends on whether X is the real switch or the 2.5 × 1.5
    // virtual block. So each witness carries two sizes, and the virtual one is at least as large
    // in every row.
    double realWidth, realHeight;       // X a real double-throw switch
    double virtualWidth, virtualHeight; // X a three-terminal block of 2.5 x 1.5 cells
};

// clang-format off
const Witness kWitnesses[] = {
    {1, "X◎ S∧ | X○ A∧ | A∨ X● S∨", "α", "X◎ A∧", "右", "N∧ S∧ |  | N∨ S∨", 3, 2.25, 4.5, 2.25},
    {2, "X◎ S∧ | X● C∧ | C∨ X○ S∨", "α", "X◎ C∧", "左", "N∧ S∧ |  | N∨ S∨", 3.25, 3, 4.75, 3},
    {3, "X◎ B∧ | B∨ X● S∨ | X○ S∧", "ε", "X○ B∧", "左", " | N∨ S∨ | N∧ S∧", 4.5, 2.125, 6, 2.625},
    {4, "X◎ B∧ | B∨ X○ S∨ | X● S∧", "ε", "X● B∧", "右", " | N∨ S∨ | N∧ S∧", 4.5, 2.125, 6, 2.625},
    {5, "X○ A∧ | A∨ X◎ S∧ | X● S∨", "γ", "X● A∧", "右", " | N∨ S∧ | N∧ S∨", 2.5, 2.25, 4, 2.25},
    {6, "X● C∧ | C∨ X◎ S∧ | X○ S∨", "γ", "X○ C∧", "左", " | N∨ S∧ | N∧ S∨", 2.75, 3, 4.25, 3},
    {7, "X○ A∧ | X● C∧ | A∨ C∨ S∨ | X◎ S∧", "β", "X◎ A∨ C∧", "左", " |  | N∨ S∨ | N∧ S∧", 4.5, 3, 6, 3},
    {8, "X○ A∧ | X◎ B∧ | A∨ B∨ S∨ | X● S∧", "ζ", "X● A∧ B∧", "右", " |  | N∨ S∨ | N∧ S∧", 4.5, 3.125, 6, 3.125},
    {9, "X● C∧ | X◎ B∧ | C∨ B∨ S∨ | X○ S∧", "ζ", "X○ C∧ B∧", "左", " |  | N∨ S∨ | N∧ S∧", 4.5, 3.875, 6, 3.875},
    {10, "X◎ P∧ Q∧ | P∨ X○ S∧ | Q∨ X● S∨", "☆", "X○ P∨ Q∧", "左", " | N∧ S∧ | N∨ S∨", 5.25, 4.5, 6.75, 5},
    {11, "X◎ P∧ Q∧ | Q∨ X○ S∧ | P∨ X● S∨", "☆", "X○ Q∨ P∧", "左", " | N∧ S∧ | N∨ S∨", 5.25, 4.5, 6.75, 5},
    {12, "X◎ P∧ Q∧ | X○ A∧ | A∨ P∨ S∧ | Q∨ X● S∨", "△", "X○ A∨ P∨ Q∧", "左", " |  | N∧ S∧ | N∨ S∨", 5.25, 5.5, 6.75, 5.5},
    {13, "X◎ P∧ Q∧ | X○ A∧ | A∨ Q∨ S∧ | P∨ X● S∨", "△", "X○ A∨ Q∨ P∧", "左", " |  | N∧ S∧ | N∨ S∨", 5.25, 5.5, 6.75, 5.5},
    {14, "X◎ P∧ Q∧ | X● C∧ | C∨ P∨ S∧ | Q∨ X○ S∨", "△", "X● C∨ P∨ Q∧", "右", " |  | N∧ S∧ | N∨ S∨", 5.25, 6.25, 6.75, 6.25},
    {15, "X◎ P∧ Q∧ | X● C∧ | C∨ Q∨ S∧ | P∨ X○ S∨", "△", "X● C∨ Q∨ P∧", "右", " |  | N∧ S∧ | N∨ S∨", 5.25, 6.25, 6.75, 6.25},
    {16, "X◎ P∧ Q∧ | X○ A∧ | X● C∧ | A∨ P∨ S∧ | C∨ Q∨ S∨", "◇", "X○ A∨ C∧ P∨ Q∧", "左", " |  |  | N∧ S∧ | N∨ S∨", 5.25, 6.25, 6.75, 6.25},
    {17, "X◎ P∧ Q∧ | X○ A∧ | X● C∧ | A∨ Q∨ S∧ | C∨ P∨ S∨", "◇", "X○ A∨ C∧ Q∨ P∧", "左", " |  |  | N∧ S∧ | N∨ S∨", 5.25, 6.25, 6.75, 6.25},
    {18, "X◎ B∧ | B∨ P∧ Q∧ | P∨ X○ S∧ | Q∨ X● S∨", "★", "X○ B∨ P∨ Q∧", "左", " |  | N∧ S∧ | N∨ S∨", 8.25, 5.625, 9.75, 6.125},
    {19, "X◎ B∧ | B∨ P∧ Q∧ | Q∨ X○ S∧ | P∨ X● S∨", "★", "X○ B∨ Q∨ P∧", "左", " |  | N∧ S∧ | N∨ S∨", 8.25, 5.625, 9.75, 6.125},
    {20, "X◎ B∧ | X○ A∧ | B∨ P∧ Q∧ | A∨ P∨ S∧ | Q∨ X● S∨", "▲", "X○ B∨ A∨ P∨ Q∧", "左", " |  |  | N∧ S∧ | N∨ S∨", 8.25, 6.625, 9.75, 6.625},
    {21, "X◎ B∧ | X○ A∧ | B∨ P∧ Q∧ | A∨ Q∨ S∧ | P∨ X● S∨", "▲", "X○ B∨ A∨ Q∨ P∧", "左", " |  |  | N∧ S∧ | N∨ S∨", 8.25, 6.625, 9.75, 6.625},
    {22, "X◎ B∧ | X● C∧ | B∨ P∧ Q∧ | C∨ P∨ S∧ | Q∨ X○ S∨", "▲", "X● B∨ C∨ P∨ Q∧", "右", " |  |  | N∧ S∧ | N∨ S∨", 8.25, 7.375, 9.75, 7.375},
    {23, "X◎ B∧ | X● C∧ | B∨ P∧ Q∧ | C∨ Q∨ S∧ | P∨ X○ S∨", "▲", "X● B∨ C∨ Q∨ P∧", "右", " |  |  | N∧ S∧ | N∨ S∨", 8.25, 7.375, 9.75, 7.375},
    {24, "X◎ B∧ | X○ A∧ | X● C∧ | B∨ P∧ Q∧ | A∨ P∨ S∧ | C∨ Q∨ S∨", "◆", "X○ B∨ A∨ C∧ P∨ Q∧", "左", " |  |  |  | N∧ S∧ | N∨ S∨", 8.25, 7.375, 9.75, 7.375},
    {25, "X◎ B∧ | X○ A∧ | X● C∧ | B∨ P∧ Q∧ | A∨ Q∨ S∧ | C∨ P∨ S∨", "◆", "X○ B∨ A∨ C∧ Q∨ P∧", "左", " |  |  |  | N∧ S∧ | N∨ S∨", 8.25, 7.375, 9.75, 7.375},
    {26, "X○ P∧ Q∧ | P∨ X◎ S∧ | Q∨ X● S∨", "≮", "X● Q∨ P∧", "右", " | N∨ S∧ | N∧ S∨", 4.25, 4.625, 5, 5.125},
    {27, "X○ P∧ Q∧ | Q∨ X◎ S∧ | P∨ X● S∨", "≮", "X● P∨ Q∧", "右", " | N∨ S∧ | N∧ S∨", 4.25, 4.625, 4.75, 5.125},
    {28, "X◎ B∧ | X○ P∧ Q∧ | B∨ P∨ S∧ | Q∨ X● S∨", "∝", "X● B∧ Q∨ P∧", "右", " |  | N∨ S∧ | N∧ S∨", 5.25, 5.625, 6, 6.125},
    {29, "X◎ B∧ | X○ P∧ Q∧ | B∨ Q∨ S∧ | P∨ X● S∨", "∝", "X● B∧ P∨ Q∧", "右", " |  | N∨ S∧ | N∧ S∨", 5.5, 5.625, 6, 6.125},
    {30, "X● C∧ | X○ P∧ Q∧ | C∨ P∨ S∧ | Q∨ X◎ S∨", "∪", "X● C∨ P∨ Q∧", "右", " |  | N∧ S∧ | N∨ S∨", 5.25, 6.375, 6.75, 6.375},
    {31, "X● C∧ | X○ P∧ Q∧ | C∨ Q∨ S∧ | P∨ X◎ S∨", "∪", "X● C∨ Q∨ P∧", "右", " |  | N∧ S∧ | N∨ S∨", 5.25, 6.375, 6.75, 6.375},
    {32, "X◎ B∧ | X● C∧ | X○ P∧ Q∧ | B∨ P∨ S∧ | C∨ Q∨ S∨", "≌", "X● C∨ B∧ Q∨ P∧", "右", " |  |  | N∨ S∧ | N∧ S∨", 6.25, 7.375, 7.75, 7.375},
    {33, "X◎ B∧ | X● C∧ | X○ P∧ Q∧ | B∨ Q∨ S∧ | C∨ P∨ S∨", "≌", "X● C∨ B∧ P∨ Q∧", "右", " |  |  | N∨ S∧ | N∧ S∨", 6.5, 7.375, 8, 7.375},
    {34, "X○ A∧ | A∨ P∧ Q∧ | P∨ X◎ S∧ | Q∨ X● S∨", "≯", "X● A∨ Q∨ P∧", "右", " |  | N∨ S∧ | N∧ S∨", 5.5, 6.625, 6.75, 7.125},
    {35, "X○ A∧ | A∨ P∧ Q∧ | Q∨ X◎ S∧ | P∨ X● S∨", "≯", "X● A∨ P∨ Q∧", "右", " |  | N∨ S∧ | N∧ S∨", 5.5, 6.625, 6.75, 7.125},
    {36, "X○ A∧ | X◎ B∧ | A∨ P∧ Q∧ | B∨ P∨ S∧ | Q∨ X● S∨", "∞", "X● A∨ B∧ Q∨ P∧", "右", " |  |  | N∨ S∧ | N∧ S∨", 6.5, 7.625, 7.75, 8.125},
    {37, "X○ A∧ | X◎ B∧ | A∨ P∧ Q∧ | B∨ Q∨ S∧ | P∨ X● S∨", "∞", "X● A∨ B∧ P∨ Q∧", "右", " |  |  | N∨ S∧ | N∧ S∨", 6.75, 7.625, 8, 8.125},
    {38, "X○ A∧ | X● C∧ | A∨ P∧ Q∧ | C∨ P∨ S∧ | Q∨ X◎ S∨", "∩", "X● A∨ C∨ P∨ Q∧", "右", " |  |  | N∧ S∧ | N∨ S∨", 5.5, 8.375, 6.75, 8.375},
    {39, "X○ A∧ | X● C∧ | A∨ P∧ Q∧ | C∨ Q∨ S∧ | P∨ X◎ S∨", "∩", "X● A∨ C∨ Q∨ P∧", "右", " |  |  | N∧ S∧ | N∨ S∨", 5.5, 8.375, 6.75, 8.375},
    {40, "X○ A∧ | X◎ B∧ | X● C∧ | A∨ P∧ Q∧ | B∨ P∨ S∧ | C∨ Q∨ S∨", "∽", "X● A∨ C∨ B∧ Q∨ P∧", "右", " |  |  |  | N∨ S∧ | N∧ S∨", 6.5, 9.375, 7.75, 9.375},
    {41, "X○ A∧ | X◎ B∧ | X● C∧ | A∨ P∧ Q∧ | B∨ Q∨ S∧ | C∨ P∨ S∨", "∽", "X● A∨ C∨ B∧ P∨ Q∧", "右", " |  |  |  | N∨ S∧ | N∧ S∨", 6.75, 9.375, 8, 9.375},
    {42, "X● P∧ Q∧ | P∨ X◎ S∧ | Q∨ X○ S∨", "≮", "X○ Q∨ P∧", "左", " | N∨ S∧ | N∧ S∨", 4.25, 4.625, 5, 5.125},
    {43, "X● P∧ Q∧ | Q∨ X◎ S∧ | P∨ X○ S∨", "≮", "X○ P∨ Q∧", "左", " | N∨ S∧ | N∧ S∨", 4.25, 4.625, 4.75, 5.125},
    {44, "X◎ B∧ | X● P∧ Q∧ | B∨ P∨ S∧ | Q∨ X○ S∨", "∝", "X○ B∧ Q∨ P∧", "左", " |  | N∨ S∧ | N∧ S∨", 5.25, 5.625, 6, 6.125},
    {45, "X◎ B∧ | X● P∧ Q∧ | B∨ Q∨ S∧ | P∨ X○ S∨", "∝", "X○ B∧ P∨ Q∧", "左", " |  | N∨ S∧ | N∧ S∨", 5.5, 5.625, 6, 6.125},
    {46, "X○ A∧ | X● P∧ Q∧ | A∨ P∨ S∧ | Q∨ X◎ S∨", "∪", "X○ A∨ P∨ Q∧", "左", " |  | N∧ S∧ | N∨ S∨", 5.25, 5.625, 6.75, 5.625},
    {47, "X○ A∧ | X● P∧ Q∧ | A∨ Q∨ S∧ | P∨ X◎ S∨", "∪", "X○ A∨ Q∨ P∧", "左", " |  | N∧ S∧ | N∨ S∨", 5.25, 5.625, 6.75, 5.625},
    {48, "X◎ B∧ | X○ A∧ | X● P∧ Q∧ | B∨ P∨ S∧ | A∨ Q∨ S∨", "≌", "X○ A∨ B∧ Q∨ P∧", "左", " |  |  | N∨ S∧ | N∧ S∨", 6.25, 6.625, 7.75, 6.625},
    {49, "X◎ B∧ | X○ A∧ | X● P∧ Q∧ | B∨ Q∨ S∧ | A∨ P∨ S∨", "≌", "X○ A∨ B∧ P∨ Q∧", "左", " |  |  | N∨ S∧ | N∧ S∨", 6.5, 6.625, 8, 6.625},
    {50, "X● C∧ | C∨ P∧ Q∧ | P∨ X◎ S∧ | Q∨ X○ S∨", "≯", "X○ C∨ Q∨ P∧", "左", " |  | N∨ S∧ | N∧ S∨", 5.75, 7.375, 6.75, 7.875},
    {51, "X● C∧ | C∨ P∧ Q∧ | Q∨ X◎ S∧ | P∨ X○ S∨", "≯", "X○ C∨ P∨ Q∧", "左", " |  | N∨ S∧ | N∧ S∨", 5.75, 7.375, 6.75, 7.875},
    {52, "X● C∧ | X◎ B∧ | C∨ P∧ Q∧ | B∨ P∨ S∧ | Q∨ X○ S∨", "∞", "X○ C∨ B∧ Q∨ P∧", "左", " |  |  | N∨ S∧ | N∧ S∨", 6.75, 8.375, 7.75, 8.875},
    {53, "X● C∧ | X◎ B∧ | C∨ P∧ Q∧ | B∨ Q∨ S∧ | P∨ X○ S∨", "∞", "X○ C∨ B∧ P∨ Q∧", "左", " |  |  | N∨ S∧ | N∧ S∨", 7, 8.375, 8, 8.875},
    {54, "X● C∧ | X○ A∧ | C∨ P∧ Q∧ | A∨ P∨ S∧ | Q∨ X◎ S∨", "∩", "X○ C∨ A∨ P∨ Q∧", "左", " |  |  | N∧ S∧ | N∨ S∨", 5.75, 8.375, 6.75, 8.375},
    {55, "X● C∧ | X○ A∧ | C∨ P∧ Q∧ | A∨ Q∨ S∧ | P∨ X◎ S∨", "∩", "X○ C∨ A∨ Q∨ P∧", "左", " |  |  | N∧ S∧ | N∨ S∨", 5.75, 8.375, 6.75, 8.375},
    {56, "X● C∧ | X◎ B∧ | X○ A∧ | C∨ P∧ Q∧ | B∨ P∨ S∧ | A∨ Q∨ S∨", "∽", "X○ C∨ A∨ B∧ Q∨ P∧", "左", " |  |  |  | N∨ S∧ | N∧ S∨", 6.75, 9.375, 7.75, 9.375},
    {57, "X● C∧ | X◎ B∧ | X○ A∧ | C∨ P∧ Q∧ | B∨ Q∨ S∧ | A∨ P∨ S∨", "∽", "X○ C∨ A∨ B∧ P∨ Q∧", "左", " |  |  |  | N∨ S∧ | N∧ S∨", 7, 9.375, 8, 9.375},
};
// clang-format on

std::vector<std::string> words(std::string_view text) {
    // Splits on whitespace. A blank segment gives no words, which is how an emptied node is
    // written.
    std::istringstream in{std::string(text)};
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// Swaps the leading letter, taken as one UTF-8 character, for its full name and keeps the mark
// after it. For example, "X◎" with X → 双掷开关1 gives 双掷开关1◎. The entry must not be empty, and `at`
// throws for a letter not in the map.
std::string expand(const std::string& entry, const std::map<std::string, std::string>& names) {
    auto first = utf8Characters(entry).front();
    return names.at(std::string(first)) + entry.substr(first.size());
}

// Makes one node per "|"-separated segment, blank ones included. So "a | | b" gives three nodes,
// the middle one empty. When no bar is left, `find` returns npos, `substr` takes the whole rest,
// and the loop ends after pushing it.
NodeList expandNodes(std::string_view text, const std::map<std::string, std::string>& names) {
    NodeList nodes;
    std::string_view rest = text;
    while (true) {
        auto bar = rest.find('|');
        Node node;
        for (const auto& w : words(rest.substr(0, bar)))
            node.push_back(expand(w, names));
        nodes.push_back(node);
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
    }
    return nodes;
}

// Every element but the supply is a block with its own non-square size, so a width read as a
// height, or one element's size read for another's, changes the result.
VirtualElementTable witnessTable() {
    // Row 1 is the supply with marker "*". Rows 2 to 7 are "-" blocks named by their position,
    // because the id is built from count()+1 before each append. The size pairs go in order to
    // 拟组件2 (the virtual X) through 拟组件7 (Q), so the next row is 8, the name N maps to.
    VirtualElementTable table;
    table.append({"拟电源1", "*", {}, {}, 0.0, 1.0, 1.0});
    const double sizes[][2] = {{2.5, 1.5}, {1.25, 2.0}, {3.0, 1.125}, {1.5, 2.75}, {2.0, 1.25}, {1.75, 3.5}};
    for (const auto& [w, h] : sizes)
        table.append({"拟组件" + std::to_string(table.count() + 1), "-", {}, {}, 0.0, w, h});
    return table;
}

TEST(ReduceThreeTerminalPatterns, EachTabledShapeFoldsAsWorkedOut) {
    // Each witness runs twice, once with X as the real double-throw switch and once as the virtual
    // block 拟组件2.
    for (bool virtualX : {false, true}) {
        const std::map<std::string, std::string> names = {{"X", virtualX ? "拟组件2" : "双掷开关1"},
                                                          {"A", "拟组件3"},
                                                          {"B", "拟组件4"},
                                                          {"C", "拟组件5"},
                                                          {"P", "拟组件6"},
                                                          {"Q", "拟组件7"},
                                                          {"S", "拟电源1"},
                                                          {"N", "拟组件8"}};
        for (const auto& w : kWitnesses) {
            SCOPED_TRACE(std::string(virtualX ? "virtual" : "real") + " X, case " + std::to_string(w.number));
            NodeList nodes = expandNodes(w.before, names);
            VirtualElementTable table = witnessTable();
            // A copy taken before the fold, so the check at the end can confirm the fold only
            // appends a row and leaves the existing rows alone.
            const VirtualElementTable before = table;
            // The counter starts at 7, the table's size, and after one fold it must equal 8, the
            // new row's position.
            int counter = table.count();

            ASSERT_EQ(reduceThreeTerminalPatterns(nodes, table, counter), 1);

            EXPECT_EQ(nodes, expandNodes(w.after, names));
            ASSERT_EQ(table.count(), 8);
            EXPECT_EQ(counter, 8);
            // Compares the seven original rows with the first seven rows of the table after the
            // fold.
            EXPECT_TRUE(std::equal(before.begin(), before.end(), table.begin()));
            const VirtualElement& block = table.at(8);
            EXPECT_EQ(block.id, "拟组件8");
            EXPECT_EQ(block.marker, w.marker);
            TextList members;
            for (const auto& m : words(w.members))
                members.push_back(expand(m, names));
            EXPECT_EQ(block.members, members);
            EXPECT_EQ(block.sides, TextList{w.side});
            EXPECT_DOUBLE_EQ(block.width, virtualX ? w.virtualWidth : w.realWidth);
            EXPECT_DOUBLE_EQ(block.height, virtualX ? w.virtualHeight : w.realHeight);
            EXPECT_EQ(block.resistance, 0.0);
        }
    }
}

// Switch names that have no row in the table, so they stand for real three-terminal elements.
const std::string X = "双掷开关1";
const std::string Y = "双掷开关2";

VirtualElementTable supplyOnly() {
    VirtualElementTable table;
    table.append({"拟电源1", "*", {}, {}, 0.0, 1.0, 1.0});
    return table;
}

// 电阻1∧ keeps X●'s node alive. After the fold the first node holds the block's ∧ beside the supply,
// the lamp's node is emptied, and the third holds the block's ∨ with 电阻1∧. The new id 拟组件4 follows
// the table's three rows.
TEST(ReduceThreeTerminalPatterns, LampReturningToTheOtherEnd) {
    // The supply's terminal beside X◎ is no hanging element, and X●'s node has three entries.
    NodeList nodes = {{X + "◎", "拟电源1∧"}, {X + "○", "电灯1∧"}, {"电灯1∨", X + "●", "电阻1∧"}};
    VirtualElementTable table = supplyOnly();
    table.append({"拟组件2", "-", {}, {}, 0.0, 2.0, 1.0});
    table.append({"拟组件3", "|", {}, {}, 0.0, 1.5, 2.0});
    int counter = 3;

    EXPECT_EQ(reduceThreeTerminalPatterns(nodes, table, counter), 1);

    EXPECT_EQ(counter, 4);
    ASSERT_EQ(table.count(), 4);
    EXPECT_EQ(table.at(4), (VirtualElement{"拟组件4", "α", {X + "◎", "电灯1∧"}, {"右"}, 0.0, 2.75, 1.25}));
    EXPECT_EQ(nodes, (NodeList{{"拟组件4∧", "拟电源1∧"}, {}, {"拟组件4∨", "电阻1∧"}}));
}

// The same circuit comes in two node orders. The lamp terminal that joins the members, and the
// side, follow which of X○ and X● comes first: with X○'s node first it is 电灯1∨ and 左, with X●'s
// node first it is 电灯1∧ and 右. In both orders the first node gets the block's ∨ and the supply's
// node gets its ∧.
TEST(ReduceThreeTerminalPatterns, LampBetweenTheEndsFoldsAtTheFirstNode) {
    struct Order {
        NodeList nodes;
        TextList members;
        const char* side;
    };
    const Order orders[] = {
        {{{X + "○", "电灯1∧"}, {"电灯1∨", X + "●"}, {X + "◎", "拟电源1∧"}}, {X + "◎", "电灯1∨"}, "左"},
        {{{"电灯1∨", X + "●"}, {X + "○", "电灯1∧"}, {X + "◎", "拟电源1∧"}}, {X + "◎", "电灯1∧"}, "右"},
    };
    for (const auto& order : orders) {
        NodeList nodes = order.nodes;
        VirtualElementTable table = supplyOnly();
        int counter = 1;
        EXPECT_EQ(reduceThreeTerminalPatterns(nodes, table, counter), 1);
        ASSERT_EQ(table.count(), 2);
        EXPECT_EQ(table.at(2).members, order.members);
        EXPECT_EQ(table.at(2).sides, TextList{order.side});
        EXPECT_EQ(nodes, (NodeList{{"拟组件2∨"}, {}, {"拟组件2∧", "拟电源1∧"}}));
    }
}

// For a circuit with no match, the pass must return 0 and leave the nodes, the table and the
// counter exactly as given.
TEST(ReduceThreeTerminalPatterns, NothingFoldsWithoutATabledShape) {
    const NodeList circuits[] = {
        // No three-terminal element.
        {{"电灯1∧", "拟电源1∧"}, {"电灯1∨", "拟电源1∨"}},
        // The supply between the ends would be "the element at X○ returning to X●".
        {{X + "◎", "电阻1∧"}, {X + "○", "拟电源1∧"}, {"拟电源1∨", X + "●"}},
        // A lamp that shares X○'s node with a third terminal does not hang on X○.
        {{X + "◎", "拟电源1∧"}, {X + "○", "电灯1∧", "电阻1∧"}, {"电灯1∨", X + "●", "拟电源1∨"}},
        // A supply terminal is never a branch of a guarded node.
        {{X + "◎", "拟电源1∧", "电阻1∧"}, {"拟电源1∨", X + "○"}, {"电阻1∨", X + "●", "电灯1∧"}},
        // A guarded node needs exactly two branches besides its pivot.
        {{X + "◎", "电灯1∧", "电阻1∧", "电铃1∧"},
         {"电灯1∨", X + "○", "拟电源1∧"},
         {"电阻1∨", X + "●", "拟电源1∨"}},
    };
    for (const auto& circuit : circuits) {
        NodeList nodes = circuit;
        VirtualElementTable table = supplyOnly();
        int counter = 1;
        EXPECT_EQ(reduceThreeTerminalPatterns(nodes, table, counter), 0);
        EXPECT_EQ(nodes, circuit);
        EXPECT_EQ(table, supplyOnly());
        EXPECT_EQ(counter, 1);
    }
}

// One call keeps sweeping until nothing more folds. The return stays 1 even when two blocks are
// made, so it signals that something folded; it does not count the folds.
TEST(ReduceThreeTerminalPatterns, SweepsAgainAfterEveryFold) {
    struct Sweep {
        const char* what;
        NodeList nodes;
        std::vector<VirtualElement> made;
        NodeList after;
    };
    // In the second sweep, X folds first into 拟组件2. Y's ○ node then holds that block's ∧, so Y
    // folds with 拟组件2∧ as a member, and this block is 4.5 × 1.5.
    const Sweep sweeps[] = {
        {"two shapes, folded in element order",
         {{X + "◎", "拟电源1∧"},
          {X + "○", "电灯1∧"},
          {"电灯1∨", X + "●", Y + "◎"},
          {Y + "○", "电灯2∧"},
          {"电灯2∨", Y + "●", "拟电源1∨"}},
         {{"拟组件2", "α", {X + "◎", "电灯1∧"}, {"右"}, 0.0, 2.75, 1.25},
          {"拟组件3", "α", {Y + "◎", "电灯2∧"}, {"右"}, 0.0, 2.75, 1.25}},
         {{"拟组件2∧", "拟电源1∧"}, {}, {"拟组件2∨", "拟组件3∧"}, {}, {"拟组件3∨", "拟电源1∨"}}},
        {"a block made by one fold hangs on the element tried first",
         {{Y + "◎", "拟电源1∧"},
          {Y + "○", X + "◎"},
          {X + "○", "电灯1∧"},
          {"电灯1∨", X + "●", Y + "●", "拟电源1∨"}},
         {{"拟组件2", "α", {X + "◎", "电灯1∧"}, {"右"}, 0.0, 2.75, 1.25},
          {"拟组件3", "α", {Y + "◎", "拟组件2∧"}, {"右"}, 0.0, 4.5, 1.5}},
         {{"拟组件3∧", "拟电源1∧"}, {}, {}, {"拟组件3∨", "拟电源1∨"}}},
        {"an element without a shape stays for the builder's next round",
         {{X + "◎", "拟电源1∧"}, {X + "○", "电灯1∧"}, {"电灯1∨", X + "●", Y + "◎", "拟电源1∨"}},
         {{"拟组件2", "α", {X + "◎", "电灯1∧"}, {"右"}, 0.0, 2.75, 1.25}},
         {{"拟组件2∧", "拟电源1∧"}, {}, {"拟组件2∨", Y + "◎", "拟电源1∨"}}},
    };
    for (const auto& sweep : sweeps) {
        SCOPED_TRACE(sweep.what);
        NodeList nodes = sweep.nodes;
        VirtualElementTable table = supplyOnly();
        int counter = 1;
        EXPECT_EQ(reduceThreeTerminalPatterns(nodes, table, counter), 1);
        std::vector<VirtualElement> expected = supplyOnly().items();
        expected.insert(expected.end(), sweep.made.begin(), sweep.made.end());
        EXPECT_EQ(table.items(), expected);
        // The counter must end equal to the table's row count, however many blocks were made.
        EXPECT_EQ(counter, table.count());
        EXPECT_EQ(nodes, sweep.after);
    }
}

// The counter starts at 6 while the table has one row. The new id still comes from the row's
// position, 2, and the counter is set back to match it.
TEST(ReduceThreeTerminalPatterns, NewIdNamesItsOwnPlaceEvenWhenTheCounterDrifted) {
    NodeList nodes = {{X + "◎", "拟电源1∧"}, {X + "○", "电灯1∧"}, {"电灯1∨", X + "●", "电阻1∧"}};
    VirtualElementTable table = supplyOnly();
    int counter = 6;
    EXPECT_EQ(reduceThreeTerminalPatterns(nodes, table, counter), 1);
    ASSERT_EQ(table.count(), 2);
    EXPECT_EQ(table.at(2).id, "拟组件2");
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(nodes.front(), (Node{"拟组件2∧", "拟电源1∧"}));
}

} // namespace

// A floating part's mark goes where the block's terminal resolves to, so each fold's ∧ and ∨
// must resolve to a part that stood, before the fold, in the node the fold gave that terminal.
TEST(ReduceThreeTerminalPatterns, EachBlockTerminalResolvesToAPartOfItsNode) {
    const std::map<std::string, std::string> names = {{"X", "双掷开关1"}, {"A", "电灯3"},  {"B", "电灯4"},
                                                      {"C", "电灯5"},     {"P", "电灯6"},  {"Q", "电灯7"},
                                                      {"S", "拟电源1"},   {"N", "拟组件2"}};
    for (const auto& w : kWitnesses) {
        SCOPED_TRACE("case " + std::to_string(w.number));
        const NodeList before = expandNodes(w.before, names);
        NodeList nodes = before;
        VirtualElementTable table = supplyOnly();
        int counter = 1;
        ASSERT_EQ(reduceThreeTerminalPatterns(nodes, table, counter), 1);
        ASSERT_EQ(nodes.size(), before.size());
        for (const char* mark : {"∧", "∨"}) {
            const std::string terminal = "拟组件2" + std::string(mark);
            const std::string part = resolveVirtualTerminal(terminal, table);
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                if (textListContains(nodes[i], terminal)) {
                    EXPECT_TRUE(textListContains(before[i], part)) << terminal << " resolves to " << part;
                }
            }
        }
    }
}
