/*
 * Tests the status-bar hint text. buildCircuitHint joins a status with meter reading texts,
 * applyHiddenHints swaps circuit hints for a notice when hints are hidden, and meterReadingTexts
 * formats each meter's reading with its unit.
 */
#include "area/render/hintText.h"

#include "text/numeric.h"

#include <gtest/gtest.h>

namespace {
ComponentRecord meter(Kind kind, const char* label, double current, double voltage) {
    ComponentRecord c;
    c.kind = kind;
    c.label = label;
    c.current = current;
    c.voltage = voltage;
    return c;
}
} // namespace

// Meter texts follow the status after two spaces. A hint that lacks the 提示： or 错误： prefix gets 提示：
// put in front. With hidden set, circuit hints and errors become the hidden notice.
TEST(HintText, PrefixAndHiddenHintRules) {
    struct Case {
        const char* status;
        std::vector<std::string> meters;
        int hidden;
        const char* expected;
    };
    const Case cases[] = {
        {"提示：电路畅通。", {}, 0, "提示：电路畅通。"},
        {"提示：电路畅通。", {"A1示数：0.6A"}, 0, "提示：电路畅通。  A1示数：0.6A"},
        {"错误：电源正负极短接！", {}, 0, "错误：电源正负极短接！"},
        {"", {"A1示数：0.6A"}, 0, "提示：A1示数：0.6A"},
        {"", {}, 0, "提示："},
        // The prefix test looks at the whole hint, meter texts included.
        {"电路畅通", {}, 0, "提示：电路畅通"},
        {"提示：电路畅通。", {"A1示数：0.6A"}, 1, "已隐藏电路提示，双击提示栏恢复显示。"},
        {"提示：电源没有形成回路。", {}, 1, "已隐藏电路提示，双击提示栏恢复显示。"},
        {"错误：电源正负极短接！", {}, 1, "已隐藏电路提示，双击提示栏恢复显示。"},
        // Only circuit hints hide: the capability notice stays.
        {"提示：电路结构超出程序目前的运算能力，计划以后升级支持更多的电路运算。",
         {},
         1,
         "提示：电路结构超出程序目前的运算能力，计划以后升级支持更多的电路运算。"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(applyHiddenHints(buildCircuitHint(c.status, c.meters), c.hidden), c.expected) << c.status;
}

// The lamp gives no text, and neither does the multimeter with its selector off at 1. Readings are
// trimmed: 5.9999999 prints as 6 and -0.00123456 as -0.001235. Infinite resistance prints as ∞Ω,
// and the texts keep the input order.
TEST(HintText, MeterReadingsInCollectionOrderWithUnits) {
    ComponentRecord multimeter = meter(Kind::Multimeter, "MM1", 0, 2.5);
    multimeter.state1 = 15; // 10 V range
    ComponentRecord off = multimeter;
    off.state1 = 1;
    ComponentRecord ohms = multimeter;
    ohms.state1 = 4;
    ohms.resistance = kInfiniteValue;
    auto texts = meterReadingTexts({meter(Kind::DoubleAmmeter, "A1", 0.6, 0), meter(Kind::Lamp, "L1", 0.6, 6),
                                    meter(Kind::Voltmeter, "V1", 0, 5.9999999),
                                    meter(Kind::Galvanometer, "G1", -0.00123456, 0), multimeter, off, ohms});
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], "A1示数：0.6A");
    EXPECT_EQ(texts[1], "V1示数：6V");
    EXPECT_EQ(texts[2], "G1示数：-0.001235A");
    EXPECT_EQ(texts[3], "MM1示数：2.5V");
    EXPECT_EQ(texts[4], "MM1示数：∞Ω");
}
