/*
 * Tests saving and opening through the file commands. An experiment must come back field by field
 * apart from readings, and a drawing must come back whole without touching experiment parts.
 * Installing a document rebuilds kind counters and singleton indices. The saved bytes must be
 * sealed and must differ on every save, and the password setting is used. The menu commands are
 * checked to call the dialogs and the window hooks in order.
 */
#include "model/documentCommands.h"
#include "model/documentModel.h"
#include "model/globals.h"
#include "support/documentFixtures.h"
#include "support/fakeServices.h"
#include "support/tempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

std::string fileBytes(const std::string& path) {
    // The path goes through u8string so the UTF-8 bytes of the non-ASCII test file names are taken
    // as UTF-8, not as the native narrow encoding.
    std::ifstream in(std::filesystem::path(std::u8string(path.begin(), path.end())), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Fixture like the changes tests: hooks are cleared and the model is reset on both sides of each
// test.
class DocumentRoundTrip : public ::testing::Test {
  protected:
    void SetUp() override { resetModel(); }
    void TearDown() override {
        setDocumentHooks(DocumentKind::Experiment, {});
        setDocumentHooks(DocumentKind::Drawing, {});
        resetModel();
    }
    FakeServices fake;
    TempDir dir;
};

} // namespace

TEST_F(DocumentRoundTrip, ExperimentComesBackFieldByField) {
    const Document original = fullExperimentDocument();
    installDocument(original);
    // The result is compared with the original document, not with the installed model, so this
    // reading must not survive the save.
    g_components.at(3).current = 1.25; // readings are not stored
    const std::string path = dir.file("实验 一.aie");
    ASSERT_TRUE(saveDocumentPath(DocumentKind::Experiment, path)) << fake.messages.lastText();

    resetModel();
    ASSERT_TRUE(openDocumentPath(DocumentKind::Experiment, path)) << fake.messages.lastText();
    EXPECT_TRUE(fake.messages.shown.empty());
    const Document back = documentFromModel(DocumentKind::Experiment);
    ASSERT_EQ(back.components.count(), original.components.count());
    // Parts are compared one at a time, counting from 1, so a failure names the part's id.
    for (int i = 1; i <= original.components.count(); ++i)
        EXPECT_EQ(back.components.at(i), original.components.at(i)) << original.components.at(i).id;
    EXPECT_EQ(back.wires, original.wires);
    EXPECT_EQ(back.annotations, original.annotations);
    EXPECT_EQ(back.arrows, original.arrows);
}

TEST_F(DocumentRoundTrip, DrawingComesBackWithItsJunctions) {
    const Document original = fullDrawingDocument();
    installDocument(original);
    const std::string path = dir.file("drawing.aip");
    ASSERT_TRUE(saveDocumentPath(DocumentKind::Drawing, path)) << fake.messages.lastText();

    resetModel();
    ASSERT_TRUE(openDocumentPath(DocumentKind::Drawing, path)) << fake.messages.lastText();
    EXPECT_EQ(documentFromModel(DocumentKind::Drawing), original);
    EXPECT_TRUE(g_components.empty()) << "a drawing never touches the experiment";
}

TEST_F(DocumentRoundTrip, OpeningRestoresCountersAndIndices) {
    // Counters and selection are set to stale values first, so the checks below prove
    // installDocument recomputes them.
    g_kindCounters.fill(40); // stale values from before must not survive
    g_selectedComponent = 5;
    installDocument(fullExperimentDocument());
    EXPECT_EQ(g_kindCounters[kindCounterSlot(Kind::Resistor)], 7);
    EXPECT_EQ(g_kindCounters[kindCounterSlot(Kind::DoubleAmmeter)],
              9); // "理想电流表4" and "电流表9" share a counter
    EXPECT_EQ(g_kindCounters[kindCounterSlot(Kind::DoubleThrow)], 1);
    EXPECT_EQ(g_kindCounters[kindCounterSlot(Kind::HeatingFlask)], 2);
    // The multimeter's position in g_components is recorded on install and points at the right
    // part.
    EXPECT_EQ(g_multimeterIndex, 16);
    EXPECT_EQ(g_components.at(g_multimeterIndex).id, "多用表1");
    EXPECT_EQ(g_temperatureLampPresent, 1);
    EXPECT_EQ(g_selectedComponent, 0);

    Document noSingletons = fullExperimentDocument();
    // Removes both singleton kinds, so their index, flag and counter must fall back to 0.
    std::erase_if(noSingletons.components.items(), [](const ComponentRecord& c) {
        return c.kind == Kind::Multimeter || c.kind == Kind::TemperatureLamp;
    });
    installDocument(noSingletons);
    EXPECT_EQ(g_multimeterIndex, 0);
    EXPECT_EQ(g_temperatureLampPresent, 0);
    EXPECT_EQ(g_kindCounters[kindCounterSlot(Kind::Multimeter)], 0);

    // The drawing's largest wire id is recomputed from its wires, replacing the stale 99.
    g_boardMaxWireId = 99;
    installDocument(fullDrawingDocument());
    EXPECT_EQ(g_boardMaxWireId, 12);
    EXPECT_EQ(g_boardKindCounters[kindCounterSlot(Kind::DoubleAmmeter)], 6);
    EXPECT_EQ(g_boardKindCounters[kindCounterSlot(Kind::Diode)], 4);
}

TEST_F(DocumentRoundTrip, TheFileIsSealedGbk) {
    installDocument(fullExperimentDocument());
    const std::string path = dir.file("a.aie");
    ASSERT_TRUE(saveDocumentPath(DocumentKind::Experiment, path));
    const std::string bytes = fileBytes(path);
    // The file starts with an 8-byte header, but the full marker text and the plain content of the
    // parts appear nowhere in it.
    EXPECT_EQ(bytes.substr(0, 8), "VARISTEL");
    EXPECT_EQ(bytes.find("VARISTELL-DOCUMENT"), std::string::npos);
    EXPECT_EQ(bytes.find("\xB5\xE7\xD4\xB4"), std::string::npos); // "电源" in GBK
    // Two saves of the same model differ (fresh salt and nonce) and both open.
    ASSERT_TRUE(saveDocumentPath(DocumentKind::Experiment, dir.file("b.aie")));
    // Two saves of the same model give different bytes, yet the second one still opens.
    EXPECT_NE(fileBytes(dir.file("b.aie")), bytes);
    EXPECT_TRUE(openDocumentPath(DocumentKind::Experiment, dir.file("b.aie")));
}

TEST_F(DocumentRoundTrip, ThePasswordSettingIsUsedForSavingAndOpening) {
    installDocument(fullExperimentDocument());
    const std::string path = dir.file("locked.aie");
    // The fake settings supply a password, which both the save and the open here use.
    fake.settings.values[std::string(kDocumentPasswordSetting)] = "班级密码";
    ASSERT_TRUE(saveDocumentPath(DocumentKind::Experiment, path));
    resetModel();
    ASSERT_TRUE(openDocumentPath(DocumentKind::Experiment, path));
    EXPECT_EQ(g_components.count(), fullExperimentDocument().components.count());

    fake.settings.values[std::string(kDocumentPasswordSetting)] = ""; // empty: the program's own password
    // documentPassword falls back to the built-in default when the setting is empty.
    EXPECT_EQ(documentPassword(), kDefaultDocumentPassword);
}

TEST_F(DocumentRoundTrip, CommandsGoThroughTheDialogsAndTheWindowsHooks) {
    std::vector<std::string> calls;
    for (DocumentKind kind : {DocumentKind::Experiment, DocumentKind::Drawing}) {
        const std::string k = std::to_string(static_cast<int>(kind));
        // The hooks are given by position; the labels they push name each slot, and the fourth
        // slot is left null.
        setDocumentHooks(
            kind,
            {
                [&calls, k] { calls.push_back("beforeSave " + k); },
                // The old model is still there when the window is asked to clear it.
                [&calls, k] {
                    calls.push_back("clear " + k + " parts " + std::to_string(g_components.count()));
                },
                [&calls, k] {
                    calls.push_back("afterOpen " + k + " parts " + std::to_string(g_components.count()));
                },
                nullptr,
            });
    }
    installDocument(fullExperimentDocument());
    const std::string path = dir.file("menu.aie");
    fake.files.saveAnswers = {path};
    // saveDocumentFile returns 1 after a save and 0 when the dialog is cancelled.
    EXPECT_EQ(saveDocumentFile(1), 1);
    fake.files.saveAnswers = {std::nullopt};
    EXPECT_EQ(saveDocumentFile(1), 0);

    // The model is cut to 2 parts so the clear hook can show it still sees the old model.
    g_components.items().resize(2);
    // The first open is cancelled and the second opens the saved file.
    fake.files.openAnswers = {std::nullopt, path};
    EXPECT_EQ(openDocumentFile(1), 0);
    EXPECT_EQ(g_components.count(), 2) << "a cancelled dialog changes nothing";
    EXPECT_EQ(openDocumentFile(1), 1);

    // Four dialog requests were made: two saves, then the cancelled open at index 2 and the
    // successful open.
    ASSERT_EQ(fake.files.requests.size(), 4u);
    EXPECT_TRUE(fake.files.requests[0].save);
    EXPECT_EQ(fake.files.requests[0].title, "保存实验文件：");
    EXPECT_EQ(fake.files.requests[0].filter, "*.aie");
    EXPECT_FALSE(fake.files.requests[2].save);
    EXPECT_EQ(fake.files.requests[2].title, "打开实验文件：");
    EXPECT_EQ(fake.files.requests[2].filter, "*.aie");
    // beforeSave runs for the cancelled save too, so it comes before the dialog. Neither clear nor
    // afterOpen runs for the cancelled open.
    const std::vector<std::string> expected = {"beforeSave 1", "beforeSave 1", "clear 1 parts 2",
                                               "afterOpen 1 parts 21"};
    EXPECT_EQ(calls, expected);

    installDocument(fullDrawingDocument());
    fake.files.saveAnswers = {dir.file("board.aip")};
    EXPECT_EQ(saveDocumentFile(2), 1);
    fake.files.openAnswers = {dir.file("board.aip")};
    EXPECT_EQ(openDocumentFile(2), 1);
    EXPECT_EQ(fake.files.requests[4].title, "保存手绘文件：");
    EXPECT_EQ(fake.files.requests[4].filter, "*.aip");
    EXPECT_EQ(fake.files.requests[5].title, "打开手绘文件：");
    EXPECT_EQ(fake.files.requests[5].filter, "*.aip");
    // Opening the drawing leaves the experiment's 21 parts in place.
    EXPECT_EQ(calls.back(), "afterOpen 2 parts 21");
    // The 4 earlier calls plus beforeSave, clear and afterOpen for the drawing make 7.
    EXPECT_EQ(calls.size(), 7u);
    EXPECT_TRUE(fake.messages.shown.empty());
}
