/*
 * Checks how the command line picks a startup document and how that document gets opened. The
 * fixture writes a full experiment and a full drawing to a temporary folder, under names whose
 * extensions differ only in letter case. decideStartupFile turns the arguments into an action and
 * a message. openStartupFile acts on that decision, calling the given callback to show the board
 * for a drawing. Problems are reported through the fake message service.
 */
#include "model/startupFile.h"
#include "model/documentCommands.h"
#include "model/documentModel.h"
#include "model/globals.h"
#include "support/documentFixtures.h"
#include "support/fakeServices.h"
#include "support/tempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {
class StartupFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The model is reset before installing and again after saving. The files then hold known
        // documents, while each test starts from an empty model.
        resetModel();
        installDocument(fullExperimentDocument());
        installDocument(fullDrawingDocument());
        for (const char* name : {"a.aie", "b.AIE"})
            EXPECT_TRUE(saveDocumentPath(DocumentKind::Experiment, dir.file(name)));
        for (const char* name : {"c.Aip", "d.aip"})
            EXPECT_TRUE(saveDocumentPath(DocumentKind::Drawing, dir.file(name)));
        resetModel();
    }
    void TearDown() override { resetModel(); }
    FakeServices fake;
    TempDir dir;
};
} // namespace

// Only the first argument counts, and letter case in the extension does not matter. A missing file
// with a good extension gets the not-found text. A wrong or absent extension gets the
// only-these-files text, including a name that merely ends in the letters, or an option. No
// arguments and an empty argument both mean no action and no message.
TEST_F(StartupFileTest, TheExtensionDecidesInAnyCase) {
    struct Case {
        std::vector<std::string> arguments;
        StartupAction action;
        const char* message; // part of the message, "" for none
    };
    const Case cases[] = {
        {{}, StartupAction::None, ""},
        {{""}, StartupAction::None, ""},
        {{dir.file("a.aie")}, StartupAction::OpenExperiment, ""},
        {{dir.file("b.AIE"), "ignored"}, StartupAction::OpenExperiment, ""},
        {{dir.file("c.Aip")}, StartupAction::OpenDrawing, ""},
        {{dir.file("missing.aie")}, StartupAction::None, "找不到文件"},
        {{dir.file("picture.bmp")}, StartupAction::None, "只能打开实验文件（.aie）或手绘文件（.aip）"},
        {{dir.file("xaie")}, StartupAction::None, "只能打开"},
        {{"--help"}, StartupAction::None, "只能打开"},
    };
    for (const Case& c : cases) {
        const StartupFile d = decideStartupFile(c.arguments);
        EXPECT_EQ(d.action, c.action) << (c.arguments.empty() ? "" : c.arguments[0]);
        // An empty expected text is still a check: the decision must then carry no message at all.
        if (*c.message)
            EXPECT_NE(d.message.find(c.message), std::string::npos) << d.message;
        else
            EXPECT_TRUE(d.message.empty()) << d.message;
    }
}

TEST_F(StartupFileTest, OpensTheExperimentOrTheDrawingOrSaysWhyNot) {
    // Opening an experiment takes no callback and leaves g_boardToFront at 0.
    EXPECT_TRUE(openStartupFile(decideStartupFile({dir.file("b.AIE")}), nullptr));
    EXPECT_EQ(g_components.count(), fullExperimentDocument().components.count());
    EXPECT_EQ(g_boardToFront, 0);

    int boardsShown = 0;
    // A drawing goes into the board components, calls the callback once and sets g_boardToFront to
    // 1, all without any message.
    EXPECT_TRUE(openStartupFile(decideStartupFile({dir.file("d.aip")}), [&] { ++boardsShown; }));
    EXPECT_EQ(boardsShown, 1);
    EXPECT_EQ(g_boardComponents.count(), fullDrawingDocument().components.count());
    EXPECT_EQ(g_boardToFront, 1);
    EXPECT_TRUE(fake.messages.shown.empty());

    // A file that is not found is not opened, the callback is not called, and exactly one message
    // with the prompt title appears.
    EXPECT_FALSE(openStartupFile(decideStartupFile({dir.file("gone.aip")}), [&] { ++boardsShown; }));
    EXPECT_EQ(boardsShown, 1);
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].title, "提示：");

    // An unreadable document: the reader's message, and the experiment stays.
    std::ofstream(std::filesystem::path(dir.path() / "broken.aie")) << "not a document";
    // The name passes the extension check, so the failure comes from reading. The message names
    // the file, and the experiment opened earlier keeps its components.
    EXPECT_FALSE(openStartupFile(decideStartupFile({dir.file("broken.aie")}), nullptr));
    EXPECT_EQ(g_components.count(), fullExperimentDocument().components.count());
    ASSERT_EQ(fake.messages.shown.size(), 2u);
    EXPECT_NE(fake.messages.lastText().find("broken.aie"), std::string::npos);
}
