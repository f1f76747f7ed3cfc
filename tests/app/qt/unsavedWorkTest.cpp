/*
 * Checks that every way of starting a new experiment, opening a file or closing the window asks to
 * save a modified experiment first, and asks nothing when there is nothing to lose. The fixture
 * writes a lesson file, places one supply the way a user would, and rebuilds the window with fresh
 * fake services on each restart. The `commands()` table pairs each menu, toolbar or close route
 * with the outcome it leads to. Each case queues the message, save and open answers in the fakes
 * before the command runs, then reads back the messages shown and whether the placed supply
 * survived.
 */
#include "mainWindowFixture.h"

#include "app/menuCommands.h"
#include "app/menus.h"
#include "app/shellCommands.h"
#include "app/tableCanvas.h"
#include "model/documentChanges.h"
#include "model/documentCommands.h"
#include "model/documentModel.h"
#include "model/documentWriter.h"
#include "support/benchExperiments.h"
#include "support/tempDir.h"

#include <QAction>
#include <QToolBar>

#include <fstream>
#include <functional>

namespace {

// Count of components the lesson file holds once opened, checked after Open commands and after
// clearing its wires.
constexpr int kLessonParts = 4;

class UnsavedWork : public MainWindowTest {
  public:
    // Temporary folder for the lesson file and the save targets the fakes hand back.
    TempDir dir;

    // A lesson's file to open: a supply, a switch, a lamp and an ammeter in series.
    std::string experimentFile() {
        Bench bench;
        bench.series({bench.add(Kind::Switch, 1), bench.add(Kind::Lamp), bench.add(Kind::DoubleAmmeter)});
        // The name carries non-ASCII characters, so opening and saving go through such a path.
        const std::string path = dir.file("课.aie");
        const EncodedDocument file =
            encodeDocumentFile(documentFromModel(DocumentKind::Experiment), documentPassword());
        // Written in binary mode so the encoded bytes reach the file unchanged.
        std::ofstream(path, std::ios::binary) << file.bytes;
        // The bench was built in the live model only to encode it, so the table is emptied again
        // before any test runs.
        resetModel();
        return path;
    }
    // What a teacher does: a supply placed on the table with the tool in hand.
    void placeASupply() {
        // Relies on the tool a fresh window starts with placing one part per click on the empty
        // table.
        QTest::mouseClick(window->canvas(), Qt::LeftButton, {}, QPoint(200, 200));
        ASSERT_EQ(g_components.count(), 1);
    }
    QAction* toolbarAction(const char* name) {
        return child<QToolBar>("实物工具条")->findChild<QAction*>(QString::fromUtf8(name));
    }
    // True only when the command did not go on: New would empty the table, Open would load
    // `kLessonParts` parts, and Close would hide the window.
    bool kept() const { return g_components.count() == 1 && window->isVisible(); }
    // A fresh start with fresh services.
    void restart() {
        // The window goes first, then the old fakes are destroyed before new ones are made, so
        // only one set exists when `startWindow` builds the next window.
        window.reset();
        fake.reset();
        fake = std::make_unique<FakeServices>();
        resetModel();
        startWindow();
    }
};

// One route to a command, with its trace name, how to fire it, and which outcome the tests check
// for it.
struct Command {
    const char* name;
    std::function<void(UnsavedWork&, MainWindow&)> run;
    enum { New, Open, Close } does;
};

const std::vector<Command>& commands() {
    // Built once; menu and toolbar routes for New, Open and Exit, plus closing the window
    // directly, seven routes in all.
    static const std::vector<Command> list = {
        {"menu 开始新的实验", [](UnsavedWork&, MainWindow& w) { w.menuActions().newExperiment->trigger(); },
         Command::New},
        {"toolbar 开始", [](UnsavedWork& t, MainWindow&) { t.toolbarAction("开始")->trigger(); },
         Command::New},
        {"menu 打开实验文件", [](UnsavedWork&, MainWindow& w) { w.menuActions().openExperiment->trigger(); },
         Command::Open},
        {"toolbar 打开", [](UnsavedWork& t, MainWindow&) { t.toolbarAction("打开")->trigger(); },
         Command::Open},
        {"menu 退出", [](UnsavedWork&, MainWindow& w) { w.menuActions().exit->trigger(); }, Command::Close},
        {"toolbar 退出", [](UnsavedWork& t, MainWindow&) { t.toolbarAction("退出")->trigger(); },
         Command::Close},
        {"closing the window", [](UnsavedWork&, MainWindow& w) { w.close(); }, Command::Close},
    };
    return list;
}

} // namespace

// Seven routes times three answers gives 21 runs, each on a fresh window holding one newly placed,
// unsaved supply.
TEST_F(UnsavedWork, EveryCommandThatDiscardsAsksFirst) {
    const std::string lesson = experimentFile();
    struct Answered {
        const char* name;
        Answer answer;
        bool goesOn;
    };
    // `goesOn` says whether the command should carry on after the question; only No lets it
    // discard the work.
    const Answered answers[] = {
        {"Cancel", Answer::Cancel, false},
        {"No", Answer::No, true},
        {"Yes, but the save fails", Answer::Yes, false},
    };
    for (const Command& command : commands()) {
        for (const Answered& a : answers) {
            SCOPED_TRACE(std::string(command.name) + " / " + a.name);
            restart();
            placeASupply();
            // Each answer is queued before the command; routes that never reach a dialog leave
            // theirs unused, and the next `restart` drops them.
            fake->messages.choices.push_back(a.answer);
            // The folder is never created, so a Yes leads into a save that cannot write the file.
            fake->files.saveAnswers.push_back(dir.file("no/such/folder/课.aie"));
            fake->files.openAnswers.push_back(lesson);
            command.run(*this, *window);
            ASSERT_FALSE(fake->messages.shown.empty());
            EXPECT_EQ(fake->messages.shown[0].title, "提示：");
            EXPECT_EQ(fake->messages.shown[0].text, "当前实验已修改，是否保存？");
            EXPECT_TRUE(fake->messages.shown[0].yesNoCancel);
            if (a.answer == Answer::Yes) {
                // After Yes the save fails and reports it, and the command then stops rather than
                // discarding the unsaved supply.
                ASSERT_EQ(fake->messages.shown.size(), 2u); // the save's own failure
                EXPECT_NE(fake->messages.shown[1].text.find("无法保存文件"), std::string::npos);
            }
            // Example: No with the Close route hides the window, so `kept()` is false and `goesOn`
            // is true.
            EXPECT_EQ(kept(), !a.goesOn);
        }
    }
}

TEST_F(UnsavedWork, NothingToLoseAsksNothing) {
    const std::string lesson = experimentFile();
    for (const Command& command : commands()) {
        SCOPED_TRACE(command.name);
        restart();
        // Queued for every route, though only the Open routes ask for a file.
        fake->files.openAnswers.push_back(lesson);
        command.run(*this, *window);
        EXPECT_TRUE(fake->messages.shown.empty()) << fake->messages.lastText();
        if (command.does == Command::Open) {
            EXPECT_EQ(g_components.count(), kLessonParts);
        }
        if (command.does == Command::Close) {
            EXPECT_FALSE(window->isVisible());
        }
    }
    // Opened, solved and untouched; then saved after a change: neither is anything to lose.
    restart();
    // Opened directly, not through a dialog, so no file request or message is left behind.
    ASSERT_TRUE(openDocumentPath(DocumentKind::Experiment, lesson));
    EXPECT_FALSE(isDocumentModified(DocumentKind::Experiment));

    // Clicking empty table and selecting a part change nothing in the document, so the modified
    // flag stays clear.
    QTest::mouseClick(window->canvas(), Qt::LeftButton, {}, QPoint(5, 5)); // a press on the empty table
    QTest::mouseClick(window->canvas(), Qt::LeftButton, {},
                      QPoint(g_components.at(3).x + 20, g_components.at(3).y + 20)); // selects the lamp
    EXPECT_EQ(g_selectedComponent, 3);
    EXPECT_FALSE(isDocumentModified(DocumentKind::Experiment));

    // A direct edit to the record, then a save to a fresh file; after that, New finds nothing to
    // lose.
    g_components.at(1).x += 10;
    fake->files.saveAnswers.push_back(dir.file("改.aie"));
    window->menuActions().saveExperiment->trigger();
    window->menuActions().newExperiment->trigger();
    EXPECT_TRUE(fake->messages.shown.empty()) << fake->messages.lastText();
    EXPECT_TRUE(g_components.empty());
}

TEST_F(UnsavedWork, TheStandardKeysRunTheMenuCommands) {
    // Shortcuts reach the window only while it is active.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    struct Key {
        QKeySequence keys;
        const char* dialogTitle; // the file dialog the command opens
    };
    for (const Key& k : {Key{QKeySequence(Qt::CTRL | Qt::Key_O), "打开实验文件："},
                         Key{QKeySequence(Qt::CTRL | Qt::Key_S), "保存实验文件："}}) {
        // Cleared each round so exactly one dialog request is counted per shortcut; no answer is
        // queued, so each dialog is cancelled.
        fake->files.requests.clear();
        QTest::keySequence(window.get(), k.keys);
        ASSERT_EQ(fake->files.requests.size(), 1u) << k.dialogTitle;
        EXPECT_EQ(fake->files.requests[0].title, k.dialogTitle);
    }
    placeASupply();
    fake->messages.choices.push_back(Answer::No);
    // The placed supply makes the experiment modified, so Ctrl+N asks; the queued No lets it clear
    // the table.
    QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_TRUE(g_components.empty());
    // F1 opens the user manual through the shell service.
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_EQ(fake->shell.opened.size(), 1u);
}

TEST_F(UnsavedWork, SavingAgainStartsAtTheExperimentsFileWithItsName) {
    const std::string lesson = experimentFile();
    fake->files.openAnswers.push_back(lesson);
    toolbarAction("打开")->trigger();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Only the start path of this cancelled save dialog is checked: the file just opened.
    QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_S)); // cancelled
    ASSERT_EQ(fake->files.requests.back().title, "保存实验文件：");
    EXPECT_EQ(fake->files.requests.back().startPath, lesson);
    g_components.at(1).x += 30;
    // After a change, Yes sends New through a save whose dialog starts at the opened file again.
    fake->messages.choices = {Answer::Yes};
    toolbarAction("开始")->trigger();
    EXPECT_EQ(fake->files.requests.back().startPath, lesson);
    // A new experiment has no file yet: the dialog starts with no name.
    fake->messages.choices = {Answer::No};
    toolbarAction("开始")->trigger();
    placeASupply();
    QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(fake->files.requests.back().startPath, "");
}

TEST_F(UnsavedWork, ClearingEveryWireAsksFirstNoTheDefault) {
    const std::string lesson = experimentFile();
    ASSERT_TRUE(openDocumentPath(DocumentKind::Experiment, lesson));
    const int wires = g_wires.count();
    setExperimentTool(Tool::of(ToolType::Delete));
    // A spot near the bottom-right corner, taken to be clear of the lesson's parts, so the
    // double-click hits nothing.
    const QPoint empty(window->canvas()->width() - 30, window->canvas()->height() - 30);
    for (bool yes : {false, true}) {
        fake->messages.shown.clear();
        // Plain yes/no answers, unlike the three-way choices above: first No keeps the wires, then
        // Yes clears them.
        fake->messages.answers = {yes};
        QTest::mouseDClick(window->canvas(), Qt::LeftButton, {}, empty);
        ASSERT_EQ(fake->messages.shown.size(), 1u);
        EXPECT_EQ(fake->messages.shown[0].text, "确定要删除所有导线、注释文字和箭头吗？");
        EXPECT_EQ(fake->messages.shown[0].preset, DefaultButton::No);
        EXPECT_EQ(g_wires.count(), yes ? 0 : wires);
    }
    // Clearing removes wires only; the components stay.
    EXPECT_EQ(g_components.count(), kLessonParts);
}
