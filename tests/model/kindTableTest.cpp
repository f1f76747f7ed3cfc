/*
 * Pins the kind table to fixed expectations. Each kind's text must read back through parseKind and
 * belong to no other kind. Each kind's counter slot, id bases, label prefix, one-only flag and
 * board symbol must match a literal row. The two tool boxes must list fixed entries and captions
 * in a fixed order. Tool texts must read back through parseTool for every non-place tool type and
 * for a place tool of each kind.
 */
#include "model/kinds.h"

#include "support/kindPrinting.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

TEST(KindTable, EveryTextReadsBackAsItsKindAndNoOtherTextReads) {
    std::set<std::string_view> texts;
    for (Kind kind : kAllKinds) {
        EXPECT_EQ(parseKind(kindText(kind)), kind);
        // insert returns false in its second member when the text is already in the set, so two
        // kinds sharing one text fail here.
        EXPECT_TRUE(texts.insert(kindText(kind)).second) << kind << " shares its text";
    }
    // These texts sit close to real ones: an empty text, a trailing space, a trailing digit, near
    // names, and the annotation and arrow tool texts. None of them may parse as a kind.
    for (std::string_view other :
         {"", "注释", "箭头", "导线", "电容", "电源 ", "电流表", "理想电流表", "电灯1"})
        EXPECT_EQ(parseKind(other), std::nullopt) << other;
}

// Documents, counters and boards written by earlier versions rely on every figure here.
TEST(KindTable, RowsKeepTheNumberingIdsAndSymbolsOfStoredDocuments) {
    // One expected row per kind. The count assertion after the table ties the number of rows to
    // kKindCount.
    struct Row {
        Kind kind;
        const char* text;
        int slot;
        const char* idealId; // id base on the board, and on the table while a meter is ideal
        const char* realId;
        const char* labelPrefix;
        bool oneOnly;
        // 0 means the kind has no board symbol. The loop checks this against isBoardKind.
        int boardSymbol;
    };
    // clang-format off
    const Row rows[] = {
        {Kind::PowerSupply,     "电源",     0,  "电源",       "电源",     "",   true,  1},
        {Kind::Switch,          "开关",     1,  "开关",       "开关",     "S",  false, 5},
        {Kind::DoubleThrow,     "双掷",     11, "双掷开关",   "双掷开关", "S",  false, 9},
        {Kind::Lamp,            "电灯",     2,  "电灯",       "电灯",     "L",  false, 21},
        {Kind::Bell,            "电铃",     12, "电铃",       "电铃",     "B",  false, 23},
        {Kind::Resistor,        "电阻",     3,  "电阻",       "电阻",     "R",  false, 25},
        {Kind::ResistanceBox,   "电阻箱",   9,  "电阻箱",     "电阻箱",   "R",  false, 27},
        {Kind::Rheostat,        "变阻器",   4,  "变阻器",     "变阻器",   "R",  false, 29},
        {Kind::Motor,           "电动机",   5,  "电动机",     "电动机",   "M",  false, 33},
        {Kind::Galvanometer,    "流计单",   8,  "理想电流计", "电流计",   "G",  false, 35},
        {Kind::Ammeter,         "流表单",   6,  "理想电流表", "电流表",   "A",  false, 0},
        {Kind::DoubleAmmeter,   "流表双",   6,  "理想电流表", "电流表",   "A",  false, 39},
        {Kind::Voltmeter,       "压表单",   7,  "理想电压表", "电压表",   "V",  false, 0},
        {Kind::DoubleVoltmeter, "压表双",   7,  "理想电压表", "电压表",   "V",  false, 43},
        {Kind::Multimeter,      "多用表",   10, "多用表",     "多用表",   "MM", true,  0},
        {Kind::Diode,           "二极管",   13, "二极管",     "二极管",   "D",  true,  47},
        {Kind::BindingPost,     "接线柱",   14, "接线柱",     "接线柱",   "P",  false, 0},
        {Kind::TemperatureLamp, "温变电灯", 15, "温变电灯",   "温变电灯", "L",  true,  0},
        {Kind::TestBench,       "电阻测试", 16, "电阻测试",   "电阻测试", "R",  false, 0},
        {Kind::HeatingFlask,    "电热烧瓶", 17, "电热烧瓶",   "电热烧瓶", "R",  false, 0},
    };
    // clang-format on
    ASSERT_EQ(std::size(rows), kKindCount);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        // Kinds may share a counter slot and id bases but not a text. For example, the single and
        // double ammeter both use slot 6 and the same ids.
        const KindRow& row = kindRow(r.kind);
        EXPECT_EQ(row.kind, r.kind);
        EXPECT_EQ(kindText(r.kind), r.text);
        EXPECT_EQ(kindCounterSlot(r.kind), r.slot);
        // Only the five meter rows have different ideal and real columns. For every other kind,
        // experimentIdBase gives the same text whatever the flag.
        EXPECT_EQ(experimentIdBase(r.kind, true), r.idealId);
        EXPECT_EQ(experimentIdBase(r.kind, false), r.realId);
        // The board id base is always the ideal column, so a meter placed on the board takes the
        // ideal id.
        EXPECT_EQ(boardIdBase(r.kind), r.idealId);
        EXPECT_EQ(row.labelPrefix, r.labelPrefix);
        EXPECT_EQ(isSingletonKind(r.kind), r.oneOnly);
        EXPECT_EQ(row.boardSymbol, r.boardSymbol);
        // A zero symbol means not a board kind. For example, Ammeter has 0 and is off the board,
        // while DoubleAmmeter has 39 and is on it.
        EXPECT_EQ(isBoardKind(r.kind), r.boardSymbol != 0);
    }
}

// The experiment box follows table order but offers only the double ammeter and voltmeter, then
// annotation and arrow. The board box also drops the five kinds whose board symbol is 0.
TEST(KindTable, BoxesOfferTheirEntriesInTheirOrderUnderTheirCaptions) {
    using Texts = std::vector<std::string>;
    // Turns entries into their tool texts so a whole box compares in one expectation.
    auto texts = [](std::span<const Tool> entries) {
        Texts out;
        for (Tool t : entries)
            out.push_back(toolText(t));
        return out;
    };
    Texts captions;
    for (Tool t : experimentBoxEntries())
        captions.push_back(boxEntryCaption(t));
    EXPECT_EQ(texts(experimentBoxEntries()),
              (Texts{"电源",   "开关",     "双掷",     "电灯",     "电铃",   "电阻",   "电阻箱",
                     "变阻器", "电动机",   "流计单",   "流表双",   "压表双", "多用表", "二极管",
                     "接线柱", "温变电灯", "电阻测试", "电热烧瓶", "注释",   "箭头"}));
    // Captions are checked apart from texts because several differ. For example, the double-throw
    // entry is captioned with its id base rather than its tool text.
    EXPECT_EQ(captions, (Texts{"电源",   "开关",     "双掷开关",   "电灯",     "电铃",   "电阻",   "电阻箱",
                               "变阻器", "电动机",   "电流计",     "电流表",   "电压表", "多用表", "二极管",
                               "接线柱", "变阻电灯", "电阻测试台", "电热烧瓶", "注释",   "箭头"}));
    EXPECT_EQ(texts(boardBoxEntries()),
              (Texts{"电源", "开关", "双掷", "电灯", "电铃", "电阻", "电阻箱", "变阻器", "电动机", "流计单",
                     "流表双", "压表双", "二极管", "注释", "箭头"}));
}

TEST(ToolText, EveryToolReadsBackFromItsText) {
    std::vector<Tool> tools;
    // The six non-place tool types, then a place tool for every kind, must each read back from
    // toolText.
    for (ToolType type : {ToolType::Select, ToolType::Wire, ToolType::Delete, ToolType::Paint,
                          ToolType::Annotation, ToolType::Arrow})
        tools.push_back(Tool::of(type));
    for (Kind kind : kAllKinds)
        tools.push_back(Tool::place(kind));
    for (Tool tool : tools)
        EXPECT_EQ(parseTool(toolText(tool)), tool) << tool;
    // This text is expected to parse to no tool at all.
    EXPECT_EQ(parseTool("选择"), std::nullopt);
}
