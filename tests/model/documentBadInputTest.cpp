/*
 * Tests that opening refuses damaged, foreign or rule-breaking documents without touching the
 * model, and that saving refuses content it could not read back. Each bad case is written to a
 * temporary file and opened through openDocumentPath. expectRefused then requires an unchanged
 * model snapshot, no call to a document hook, and exactly one information message that names the
 * file and holds the case's expected fragment. Bad bytes come from fixture documents sealed after
 * a small edit, or from hand-written document text sealed after GBK conversion. The final tests
 * check that a refused or failed save leaves existing files as they were and reports why.
 */
#include "model/documentCommands.h"
#include "model/documentCrypto.h"
#include "model/documentModel.h"
#include "model/documentWriter.h"
#include "model/globals.h"
#include "support/documentFixtures.h"
#include "support/fakeServices.h"
#include "support/tempDir.h"
#include "text/gbk.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

namespace {

std::filesystem::path fsPath(const std::string& p) {
    // The bytes are taken as UTF-8 through u8string, so paths with Chinese characters reach the
    // filesystem as UTF-8 rather than through the narrow locale.
    return std::filesystem::path(std::u8string(p.begin(), p.end()));
}

void writeBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the file is complete before any
    // open reads it.
    std::ofstream(fsPath(path), std::ios::binary) << bytes;
}

std::string readBytes(const std::string& path) {
    std::ifstream in(fsPath(path), std::ios::binary);
    // A missing or unreadable file yields an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string sealed(const Document& d) {
    EncodedDocument e = encodeDocumentFile(d, kDefaultDocumentPassword);
    // An encoding failure is reported here with the encoder's own error text.
    EXPECT_TRUE(e.ok) << e.error;
    return e.bytes;
}

std::string sealedText(const std::string& utf8) {
    // Lets a case write document text in UTF-8 and seal it as GBK bytes with the default password.
    return sealDocumentBytes(utf8ToGbk(utf8).text, kDefaultDocumentPassword).bytes;
}

Document experimentWith(const std::function<void(Document&)>& change) {
    Document d = fullExperimentDocument();
    change(d);
    return d;
}

Document drawingWith(const std::function<void(Document&)>& change) {
    Document d = fullDrawingDocument();
    change(d);
    return d;
}

ComponentRecord& partWithId(Document& d, std::string_view id) {
    for (ComponentRecord& c : d.components)
        if (c.id == id) return c;
    // A fixture that lacks the part throws, rather than leaving the document silently unedited.
    throw std::logic_error("no such part");
}

std::string flipped(const std::string& bytes, std::size_t at) {
    std::string copy = bytes;
    // Flips the lowest bit of one byte; at() throws if the position lies past the end.
    copy.at(at) = static_cast<char>(copy.at(at) ^ 0x01);
    return copy;
}

// Everything that opening may change, to show that a refused file changes nothing.
struct ModelSnapshot {
    // Both documents are captured as the model would save them, together with the globals that
    // live outside documents.
    Document experiment = documentFromModel(DocumentKind::Experiment);
    Document drawing = documentFromModel(DocumentKind::Drawing);
    std::array<int, kExperimentCounterCount> counters = g_kindCounters;
    std::array<int, kBoardCounterCount> boardCounters = g_boardKindCounters;
    int multimeter = g_multimeterIndex;
    int lamp = g_temperatureLampPresent;
    int maxWire = g_boardMaxWireId;
    int selected = g_selectedComponent;
    bool operator==(const ModelSnapshot&) const = default;
};

// bytes runs only when a case is checked, so cases that capture the good file build their input
// from it at that moment.
struct BadFile {
    const char* what;
    DocumentKind openAs;
    std::function<std::string()> bytes;
    const char* message; // a part of the message the user must see
};

class DocumentBadInput : public ::testing::Test {
  protected:
    void SetUp() override {
        resetModel();
        // The experiment is cut to three parts and one wire, and part 2 is selected. A partial
        // open would therefore disturb state that differs from the fixtures.
        Document current = fullExperimentDocument();
        current.components.items().resize(3);
        current.wires.items().resize(1);
        installDocument(current);
        g_selectedComponent = 2;
        installDocument(fullDrawingDocument());
        for (DocumentKind kind : {DocumentKind::Experiment, DocumentKind::Drawing})
            setDocumentHooks(kind, {nullptr, [this] { ++hookCalls; }, [this] { ++hookCalls; }, nullptr});
    }
    void TearDown() override {
        // Hooks are dropped before the fixture their lambdas capture goes away.
        setDocumentHooks(DocumentKind::Experiment, {});
        setDocumentHooks(DocumentKind::Drawing, {});
        resetModel();
    }

    void expectRefused(const BadFile& bad) {
        SCOPED_TRACE(bad.what);
        const std::string path = dir.file("bad.aie");
        writeBytes(path, bad.bytes());
        // Only the message from this case may be counted.
        fake.messages.shown.clear();
        // The snapshot is taken after the bad file is written and just before the open.
        const ModelSnapshot before;
        EXPECT_FALSE(openDocumentPath(bad.openAs, path));
        EXPECT_TRUE(before == ModelSnapshot()) << "the model changed";
        EXPECT_EQ(hookCalls, 0) << "the window was asked to clear";
        ASSERT_EQ(fake.messages.shown.size(), 1u);
        EXPECT_EQ(fake.messages.shown[0].title, "提示：");
        EXPECT_EQ(fake.messages.shown[0].icon, MessageIcon::Information);
        EXPECT_NE(fake.messages.shown[0].text.find("bad.aie"), std::string::npos)
            << fake.messages.shown[0].text;
        EXPECT_NE(fake.messages.shown[0].text.find(bad.message), std::string::npos)
            << fake.messages.shown[0].text;
    }

    FakeServices fake;
    TempDir dir;
    int hookCalls = 0;
};

} // namespace

TEST_F(DocumentBadInput, DamagedOrForeignFilesAreRefused) {
    // The cut, extended and flipped cases all derive from this one valid sealed file.
    const std::string good = sealed(fullExperimentDocument());
    const auto E = DocumentKind::Experiment;
    const BadFile cases[] = {
        {"empty file", E, [] { return std::string(); }, "空"},
        {"cut inside the header", E, [&] { return good.substr(0, 30); }, "不完整"},
        {"cut in half", E, [&] { return good.substr(0, good.size() / 2); }, "不完整"},
        {"last byte missing", E, [&] { return good.substr(0, good.size() - 1); }, "不完整"},
        {"a byte added", E, [&] { return good + "x"; }, "损坏"},
        {"another program's file", E, [] { return std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16); },
         "不是本程序"},
        {"a text file", E, [] { return std::string("电源1,开关1\n"); }, "不是本程序"},
        {"wrong password", E,
         [] {
             // The content is valid but sealed with a different password, so only the password
             // check can refuse it.
             return sealDocumentBytes(encodeDocumentText(fullExperimentDocument()).bytes, "别的密码").bytes;
         },
         "密码"},
        {"written by a newer program", E, [&] { return flipped(good, 9); }, "较新版本"},
        {"text of a newer version", E,
         [] {
             // The same header as the valid texts further down, but with version field 2 instead
             // of 1.
             return sealedText("VARISTELL-DOCUMENT\x1F"
                               "2\x1F"
                               "experiment\n");
         },
         "较新版本"},
        {"key derivation asking too much", E, [&] { return flipped(flipped(good, 15), 18); }, "损坏"},
        {"text of another format", E, [] { return sealedText("hello\n"); }, "不是本程序"},
        {"record with a missing field", E,
         [] {
             return sealedText("VARISTELL-DOCUMENT\x1F"
                               "1\x1F"
                               "experiment\n[components]\n电阻1\x1Fx\n[wires]\n"
                               "[annotations]\n[arrows]\n[end]\n");
         },
         "第3行"},
        {"section missing", E,
         [] {
             // The [annotations] section is left out between [wires] and [arrows].
             return sealedText("VARISTELL-DOCUMENT\x1F"
                               "1\x1F"
                               "experiment\n[components]\n[wires]\n[arrows]\n[end]\n");
         },
         "[annotations]"},
        {"not GBK inside", E, [] { return sealDocumentBytes("\x81\x20", kDefaultDocumentPassword).bytes; },
         "GBK"},
    };
    for (const BadFile& bad : cases)
        expectRefused(bad);
    // One flipped bit anywhere, header or text or tag, is caught.
    for (std::size_t at : {10ul, 12ul, 16ul, 20ul, 40ul, 60ul, good.size() / 2, good.size() - 1})
        expectRefused({"one flipped byte", E, [&] { return flipped(good, at); }, "损坏"});
}

TEST_F(DocumentBadInput, DocumentsThatBreakTheModelsRulesAreRefused) {
    const auto E = DocumentKind::Experiment;
    const auto D = DocumentKind::Drawing;
    // Each helper returns a byte maker that holds its edit by value, so it still works after the
    // case table is built.
    auto experiment = [](std::function<void(Document&)> change) {
        return [change] { return sealed(experimentWith(change)); };
    };
    auto drawing = [](std::function<void(Document&)> change) {
        return [change] { return sealed(drawingWith(change)); };
    };
    auto setState = [](std::string_view id, int value) {
        return [id, value](Document& d) { partWithId(d, id).state1 = value; };
    };
    auto setD1 = [](std::string_view id, double value) {
        return [id, value](Document& d) { partWithId(d, id).d1 = value; };
    };
    const BadFile cases[] = {
        {"a second supply", E, experiment([](Document& d) {
             // A copy of the part at index 1, renamed 电源2 and appended, so the document holds two
             // parts whose ids begin with 电源.
             ComponentRecord second = d.components.at(1);
             second.id = "电源2";
             d.components.append(second);
         }),
         "不止一个“电源”"},
        {"the supply named 电源2", E, experiment([](Document& d) { d.components.at(1).id = "电源2"; }),
         "“电源1”"},
        {"a second multimeter", E,
         experiment([](Document& d) { d.components.append(partWithId(d, "多用表1")); }), "多用表"},
        {"a wire to a missing part", E, experiment([](Document& d) { d.wires.at(2).end = "电阻99∨"; }),
         "“电阻99∨”所连接的元件不存在"},
        {"a wire to a half of a plain part", E,
         experiment([](Document& d) { d.wires.at(1).start = "电阻7左∧"; }),
         "导线1：端点“电阻7左∧”不是元件“电阻7”的端点"},
        // Terminals the kind does not offer on the table: plain marks on the three-terminal parts
        // (the diagram once folded such a wiring without end), and the board's common point of a
        // double-throw switch, whose table picture has its pole at 左∨.
        {"a plain mark on a rheostat", E, experiment([](Document& d) { d.wires.at(2).start = "变阻器1∧"; }),
         "第26行：导线2：端点“变阻器1∧”不是元件“变阻器1”的端点"},
        {"a plain mark on a double-throw switch", E,
         experiment([](Document& d) { d.wires.at(3).start = "双掷开关1∨"; }),
         "第27行：导线3：端点“双掷开关1∨”不是元件“双掷开关1”的端点"},
        {"the common point of a double-throw switch", E,
         experiment([](Document& d) { d.wires.at(2).end = "双掷开关1右∧"; }),
         "第26行：导线2：端点“双掷开关1右∧”不是元件“双掷开关1”的端点"},
        {"a terminal without a mark", E, experiment([](Document& d) { d.wires.at(1).start = "电阻7"; }),
         "写法不对"},
        {"supply variant 8", E, experiment(setState("电源1", 8)), "电源类型值8超出范围0～7"},
        {"supply variant -1", E, experiment(setState("电源1", -1)), "超出范围0～7"},
        {"selector 0", E, experiment(setState("多用表1", 0)), "档位值0超出范围1～20"},
        {"selector 21", E, experiment(setState("多用表1", 21)), "超出范围1～20"},
        {"metal 0", E, experiment(setD1("电阻测试1", 0.0)), "金属丝类别值0超出范围1～5"},
        {"metal 6", E, experiment(setD1("电阻测试1", 6.0)), "超出范围1～5"},
        {"diode colour 3", E, experiment(setD1("二极管1", 3.0)), "颜色"},
        {"unknown kind", E,
         [] {
             // An unknown kind cannot be expressed through Kind, so the written text is edited
             // instead. Only the first delimited 开关 field changes, which is part 开关2's.
             std::string text = gbkToUtf8(encodeDocumentText(fullExperimentDocument()).bytes).text;
             const std::string field = "\x1F开关\x1F";
             return sealedText(text.replace(text.find(field), field.size(), "\x1F电容\x1F"));
         },
         "元件“开关2”的类型“电容”无法识别"},
        {"id of another kind", E, experiment([](Document& d) { d.components.at(2).id = "电灯9"; }), "不符"},
        {"id without a number", E, experiment([](Document& d) { d.components.at(2).id = "开关"; }), "不符"},
        {"the same id twice", E, experiment([](Document& d) { d.components.at(7).id = "电阻7"; }), "重复"},
        {"an ideal and a real meter of one number", E,
         experiment([](Document& d) { partWithId(d, "电压表3").id = "电压表1"; }),
         "第17行：元件编号“电压表1”与“理想电压表1”用了同一个数字"},
        {"hidden flag 2", E, experiment([](Document& d) { d.components.at(4).hiddenValues = 2; }), "标志"},
        {"a drawing opened as an experiment", E, [] { return sealed(fullDrawingDocument()); }, "手绘文件"},
        {"an experiment opened as a drawing", D, [] { return sealed(fullExperimentDocument()); }, "实验文件"},
        {"a junction naming a missing part", D,
         drawing([](Document& d) { d.junctions.at(2).terminals.push_back("电阻9∧"); }), "不存在"},
        // The board draws a rheostat's and a double-throw switch's ends and common point only.
        {"a board rheostat's slider named as on the table", D,
         drawing([](Document& d) { d.junctions.at(2).terminals.back() = "变阻器2左∨"; }),
         "第22行：连接点2：端点“变阻器2左∨”不是元件“变阻器2”的端点"},
        {"a plain mark on a board double-throw switch", D,
         drawing([](Document& d) { d.junctions.at(2).terminals.front() = "双掷开关2∧"; }),
         "第22行：连接点2：端点“双掷开关2∧”不是元件“双掷开关2”的端点"},
        {"a board symbol of another kind", D,
         drawing([](Document& d) { d.components.at(1).pictureNumber = 21; }), "符号代码21"},
        {"a board wire of one point", D, drawing([](Document& d) { d.wires.at(2).points.resize(1); }),
         "点数"},
        {"a board wire id twice", D, drawing([](Document& d) { d.wires.at(3).id = 3; }), "重复"},
        {"a second board supply", D, drawing([](Document& d) { d.components.append(d.components.at(1)); }),
         "重复"},
        {"a multimeter on the board", D, drawing([](Document& d) {
             ComponentRecord m = d.components.at(1);
             m.id = "多用表1";
             m.kind = Kind::Multimeter;
             d.components.append(m);
         }),
         "无法识别"},
        // Beyond what the program can make: places, sizes, fonts, arrows, colours, ids.
        {"a part far off the table", E, experiment([](Document& d) { d.components.at(3).x = 100'001; }),
         "第5行：元件“双掷开关1”的位置(100001,38)超出范围"},
        {"a probe tip far off the table", E,
         experiment([](Document& d) { partWithId(d, "多用表1").blackProbe.y = -100'001; }),
         "表笔位置超出范围"},
        {"a test-bench clip far off its bench", E,
         experiment([](Document& d) { partWithId(d, "电阻测试1").state2 = 2'000'000'000; }),
         "夹子位置值2000000000超出范围"},
        {"a table wire point far off", E, experiment([](Document& d) {
             d.wires.at(6).points.push_back({5, 100'001});
         }),
         "导线6的点(5,100001)超出范围"},
        {"a table wire with an id", E, experiment([](Document& d) { d.wires.at(2).id = 4; }),
         "导线2的编号4无效"},
        {"a wire colour beyond 24 bits", E,
         experiment([](Document& d) { d.wires.at(1).colour = 0x01000000; }), "导线1的颜色值无效"},
        {"an annotation far off", E, experiment([](Document& d) { d.annotations.at(2).y = 100'001; }),
         "注释2的位置"},
        {"an annotation of negative width", E,
         experiment([](Document& d) { d.annotations.at(1).width = -1; }), "注释1的大小超出范围"},
        {"an annotation whose lines reach past an int", E, experiment([](Document& d) {
             d.annotations.at(1).lineHeight = 10'000; // 100,002 lines of it
             d.annotations.at(1).text.clear();
             for (int i = 0; i < 100'001; ++i)
                 d.annotations.at(1).text += "\r\n";
         }),
         "注释1的大小超出范围"},
        {"an annotation font of size 0", E,
         experiment([](Document& d) { d.annotations.at(1).font.size = 0; }), "注释1的字体无效"},
        // The font lists offer at most 36 points.
        {"an annotation font of size 37", E,
         experiment([](Document& d) { d.annotations.at(2).font.size = 37; }), "第34行：注释2的字体无效"},
        {"an annotation font of size 1000", D,
         drawing([](Document& d) { d.annotations.at(1).font.size = 1000; }), "第25行：注释1的字体无效"},
        {"an annotation font turned", E,
         experiment([](Document& d) { d.annotations.at(2).font.angle = 900; }), "注释2的字体无效"},
        {"an arrow blade of 40", E, experiment([](Document& d) { d.arrows.at(1).blade = 40; }),
         "箭头1的箭刃长度值40超出范围10～30"},
        {"a shaft too thick for its blade", E, experiment([](Document& d) { d.arrows.at(2).shaft = 4; }),
         "箭头2的箭柄粗细值4超出范围1～3"},
        {"an arrow head far off", E, experiment([](Document& d) { d.arrows.at(2).dx = 100'000; }),
         "箭头2的位置超出范围"},
        {"an id number past eight digits", E,
         experiment([](Document& d) { d.components.at(6).id = "电阻100000000"; }),
         "元件编号“电阻100000000”的数字超出范围1～99999999"},
        {"a board part past the grid's limits", D, drawing([](Document& d) { d.components.at(2).y = 2'999; }),
         "第4行：元件“开关3”的位置(34,2999)超出范围"},
        {"a board wire with terminal texts", D, drawing([](Document& d) { d.wires.at(1).end = "电源1∨"; }),
         "手绘导线3不应带有端点文字"},
        {"a junction far off", D, drawing([](Document& d) { d.junctions.at(1).point.col = -3'001; }),
         "连接点1的位置"},
    };
    for (const BadFile& bad : cases)
        expectRefused(bad);
}

// The inputs a review found the reader accepting, each refused now with its line.
TEST_F(DocumentBadInput, DrawingsNoBoardCanMakeAreRefusedNamingTheirLine) {
    const auto D = DocumentKind::Drawing;
    // A resistor at (2, 2): its ∧ lies at (2, 3), its ∨ at (4, 3); then wires, junctions, arrows.
    auto drawing = [](std::string parts, std::string wires, std::string junctions, std::string arrows = {}) {
        return [=] {
            return sealedText("VARISTELL-DOCUMENT\x1F"
                              "1\x1F"
                              "drawing\n[components]\n" +
                              parts + "[wires]\n" + wires + "[junctions]\n" + junctions +
                              "[annotations]\n[arrows]\n" + arrows + "[end]\n");
        };
    };
    // Only id, kind, state and symbol code vary, and every other field is fixed, so each case
    // departs from a valid part in one place.
    auto part = [](std::string id, std::string kind, int state, int code) {
        return id +
               "\x1FR1\x1F"
               "1\x1F" +
               kind + "\x1F" + std::to_string(state) +
               "\x1F"
               "0\x1F"
               "2\x1F"
               "2\x1F"
               "0\x1F"
               "0\x1F"
               "0\x1F"
               "0\x1F"
               "0\x1F"
               "0\x1F" +
               std::to_string(code) +
               "\x1F"
               "0\x1F"
               "0\x1F"
               "0\x1F"
               "0\n";
    };
    const std::string resistor = part("电阻1", "电阻", 0, 25);
    // Wire 1 has a single horizontal segment from the resistor's ∧ at (2, 3) to (0, 3).
    const std::string wire = "1\x1F"
                             "0\x1F\x1F\x1F"
                             "2,3;0,3\n"; // from the resistor's ∧ leftwards
    const BadFile cases[] = {
        {"1: the largest wire id", D,
         drawing(resistor,
                 "2147483647\x1F"
                 "0\x1F\x1F\x1F"
                 "2,3;0,3\n",
                 ""),
         "第5行：手绘导线的编号2147483647超出范围1～99999999"},
        {"1: a junction naming the largest wire id", D,
         drawing(resistor, wire,
                 "2\x1F"
                 "3\x1F"
                 "0\x1F"
                 "1,2147483647\x1F\x1F电阻1∧\n"),
         "第7行：连接点1中的导线编号2147483647超出范围"},
        {"2: a part number the next part would push past the id's digits", D,
         drawing(part("电阻999999999", "电阻", 0, 25), "", ""),
         "第3行：元件编号“电阻999999999”的数字超出范围"},
        {"3: a wire point far off the grid", D,
         drawing(resistor,
                 "1\x1F"
                 "0\x1F\x1F\x1F"
                 "0,0;80000000,0\n",
                 ""),
         "第5行：手绘导线1的点(80000000,0)超出范围"},
        {"4: an arrow of two thousand million pixels", D,
         drawing(resistor, "", "",
                 "0\x1F"
                 "0\x1F"
                 "15\x1F"
                 "3\x1F"
                 "0\x1F"
                 "0\x1F"
                 "2000000000\x1F"
                 "2000000000\n"),
         "第8行：箭头1的位置超出范围"},
        {"5: a junction naming a wire that does not end there", D,
         drawing(resistor, wire,
                 "2\x1F"
                 "3\x1F"
                 "0\x1F\x1F"
                 "1\x1F电阻1∧\n"),
         "第7行：连接点1：手绘导线1并不在(2,3)结束"},
        {"5: a terminal where it does not lie", D,
         drawing(resistor, wire,
                 "0\x1F"
                 "3\x1F"
                 "0\x1F\x1F"
                 "1\x1F电阻1∧\n"),
         "第7行：连接点1：端点“电阻1∧”不在(0,3)上"},
        {"5: two junctions on one point", D,
         drawing(resistor, wire,
                 "2\x1F"
                 "3\x1F"
                 "0\x1F"
                 "1\x1F\x1F电阻1∧\n2\x1F"
                 "3\x1F"
                 "0\x1F"
                 "1\x1F\x1F电阻1∧\n"),
         "第8行：连接点2与另一个连接点在同一个点(2,3)上"},
        {"5: an entry twice in a junction", D,
         drawing(resistor, wire,
                 "2\x1F"
                 "3\x1F"
                 "0\x1F"
                 "1,1\x1F\x1F电阻1∧\n"),
         "第7行：连接点1中有重复出现的内容"},
        {"5: a slanted wire", D,
         drawing(resistor,
                 "1\x1F"
                 "0\x1F\x1F\x1F"
                 "2,3;0,4\n",
                 ""),
         "第5行：手绘导线1的第1段不是横平竖直的"},
        {"5: a wire of zero length", D,
         drawing(resistor,
                 "1\x1F"
                 "0\x1F\x1F\x1F"
                 "2,3;2,3\n",
                 ""),
         "第5行：手绘导线1的第1段长度为零"},
        {"5: a switch closed in an open switch's symbol", D, drawing(part("开关1", "开关", 1, 5), "", ""),
         "第3行：元件“开关1”的开关状态1与它的符号代码5不符"},
    };
    for (const BadFile& bad : cases)
        expectRefused(bad);
}

TEST_F(DocumentBadInput, AMissingFileIsReported) {
    // Only the message from this open may be counted.
    fake.messages.shown.clear();
    const ModelSnapshot before;
    EXPECT_FALSE(openDocumentPath(DocumentKind::Experiment, dir.file("gone.aie")));
    // A missing file also leaves the model exactly as it was.
    EXPECT_TRUE(before == ModelSnapshot());
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_NE(fake.messages.lastText().find("不存在"), std::string::npos);
}

TEST_F(DocumentBadInput, TextThatGbkCannotHoldIsRefusedOnSaveAndNothingIsWritten) {
    const std::string existing = dir.file("kept.aie");
    writeBytes(existing, "the old file");
    g_annotations.at(1).text = "好😀";
    // The check applies both when overwriting an existing file and when creating a new one.
    EXPECT_FALSE(saveDocumentPath(DocumentKind::Experiment, existing));
    EXPECT_FALSE(saveDocumentPath(DocumentKind::Experiment, dir.file("new.aie")));
    EXPECT_EQ(readBytes(existing), "the old file");
    EXPECT_FALSE(std::filesystem::exists(fsPath(dir.file("new.aie"))));
    // There is one message per refused save. The first quotes the character that cannot be held
    // and the annotation that holds it.
    ASSERT_EQ(fake.messages.shown.size(), 2u);
    EXPECT_EQ(fake.messages.shown[0].title, "提示：");
    EXPECT_NE(fake.messages.shown[0].text.find("“😀”"), std::string::npos) << fake.messages.shown[0].text;
    EXPECT_NE(fake.messages.shown[0].text.find("注释1"), std::string::npos) << fake.messages.shown[0].text;

    // The annotation is made valid again so that only the board label can cause this refusal.
    g_annotations.at(1).text = "好";
    g_boardComponents.at(2).label = "开\u2600关"; // ☀ is not in GBK
    EXPECT_FALSE(saveDocumentPath(DocumentKind::Drawing, dir.file("board.aip")));
    EXPECT_NE(fake.messages.lastText().find("元件“开关3”"), std::string::npos) << fake.messages.lastText();
}

TEST_F(DocumentBadInput, WhatCouldNotBeOpenedAgainIsNeverWritten) {
    const std::string existing = dir.file("kept.aip");
    writeBytes(existing, "the old file");
    // A point at (2, 4) makes the wire's last segment slanted, so the document could not be read
    // back.
    g_boardWires.at(1).points.push_back({2, 4}); // slanted: no board draws that
    EXPECT_FALSE(saveDocumentPath(DocumentKind::Drawing, existing));
    EXPECT_EQ(readBytes(existing), "the old file");
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].title, "提示：");
    EXPECT_NE(fake.messages.lastText().find("无法保存文件“kept.aip”"), std::string::npos);
    // The message quotes the reader's own complaint, so the user learns which record blocks the
    // save.
    EXPECT_NE(fake.messages.lastText().find("本程序无法再打开的内容（手绘导线3的第3段不是横平竖直的）"),
              std::string::npos)
        << fake.messages.lastText();

    // Nor a file too large to be read again.
    g_annotations.at(1).text = std::string(kMaxDocumentBytes, 'a');
    EXPECT_FALSE(saveDocumentPath(DocumentKind::Experiment, dir.file("huge.aie")));
    EXPECT_FALSE(std::filesystem::exists(fsPath(dir.file("huge.aie"))));
    EXPECT_NE(fake.messages.lastText().find("文件将超过32MB"), std::string::npos) << fake.messages.lastText();
}

TEST_F(DocumentBadInput, AFailedWriteIsReportedAndSaveSaysSo) {
    // The save dialog answers with a path inside a folder that does not exist, so writing the file
    // fails.
    fake.files.saveAnswers = {dir.file("no such folder/a.aie")};
    // A return of 0 tells the caller that nothing was saved.
    EXPECT_EQ(saveDocumentFile(1), 0);
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_NE(fake.messages.lastText().find("无法保存文件“a.aie”"), std::string::npos)
        << fake.messages.lastText();

    // A directory takes the name of the target file, so the write fails even though the path
    // exists.
    std::filesystem::create_directory(fsPath(dir.file("a folder.aie")));
    EXPECT_FALSE(saveDocumentPath(DocumentKind::Experiment, dir.file("a folder.aie")));
    // The second failure adds its own message.
    EXPECT_EQ(fake.messages.shown.size(), 2u);
}
