/*
 * Tests how the modified state of each document follows the model. A document counts as changed
 * whenever its collections differ from the state last marked unmodified, saved or opened, so a
 * change that is put back counts as none. The experiment and the drawing are judged apart, and
 * solver results and animation state never count. The file also checks where the save dialog
 * starts, and what confirmDiscardChanges does for each answer and for edits the window reports
 * through hooks. Each test starts from resetModel, and tests queue dialog answers on FakeServices
 * and read back the prompts it records.
 */
#include "model/documentChanges.h"
#include "area/edit/animationTimer.h"
#include "model/documentCommands.h"
#include "model/documentModel.h"
#include "model/globals.h"
#include "solver/analyzeCircuit.h"
#include "support/benchExperiments.h"
#include "support/documentFixtures.h"
#include "support/fakeServices.h"
#include "support/tempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

namespace {

// Short names for the two document kinds, which every test passes to the model calls.
constexpr DocumentKind kExperiment = DocumentKind::Experiment;
constexpr DocumentKind kDrawing = DocumentKind::Drawing;

// Hooks are cleared in TearDown because some tests install lambdas that capture locals by
// reference. resetModel runs in both SetUp and TearDown, so each test begins and ends with an
// empty model.
class DocumentChanges : public ::testing::Test {
  protected:
    void SetUp() override { resetModel(); }
    void TearDown() override {
        setDocumentHooks(kExperiment, {});
        setDocumentHooks(kDrawing, {});
        resetModel();
    }
    FakeServices fake;
    TempDir dir;
};

// Linear search by id that returns a reference, so tests can set a part's state directly. It
// throws runtime_error when no part matches, so the test fails rather than touching some other
// part.
ComponentRecord& partWithId(const std::string& id) {
    for (ComponentRecord& c : g_components)
        if (c.id == id) return c;
    throw std::runtime_error("no part " + id);
}

} // namespace

TEST_F(DocumentChanges, EveryChangeCountsAndAChangeUndoneCountsAsNone) {
    EXPECT_FALSE(isDocumentModified(kExperiment));
    installDocument(fullExperimentDocument());
    EXPECT_TRUE(isDocumentModified(kExperiment)); // put there without a file: nowhere else
    // This sets the baseline that every later comparison in this test is made against.
    markDocumentUnmodified(kExperiment);
    EXPECT_FALSE(isDocumentModified(kExperiment));

    // One field of each collection, changed and put back.
    const auto changes = std::vector<std::function<void(int)>>{
        [](int s) { g_components.at(2).x += s; },  [](int s) { g_components.at(9).state1 += s; },
        [](int s) { g_components.at(9).d5 += s; }, [](int s) { g_wires.at(1).points.front().y += s; },
        [](int s) { g_wires.at(1).colour += s; },  [](int s) { g_annotations.at(1).font.size += s; },
        [](int s) { g_arrows.at(2).dx += s; },
    };
    // Each lambda is applied with +1 and then with -1. Reading unmodified after the undo shows the
    // state is a comparison with the baseline, not a flag set on each write.
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i](1);
        EXPECT_TRUE(isDocumentModified(kExperiment)) << "change " << i;
        changes[i](-1);
        EXPECT_FALSE(isDocumentModified(kExperiment)) << "change " << i << " undone";
    }
    // A part added and deleted again leaves nothing to save; the drawing is a document of its own.
    g_arrows.append(ArrowRecord{});
    EXPECT_TRUE(isDocumentModified(kExperiment));
    // Only the experiment was changed, so the drawing's own baseline is untouched.
    EXPECT_FALSE(isDocumentModified(kDrawing));
    // Collections are indexed from 1 here, so removeAt(count()) drops the arrow that was just
    // appended.
    g_arrows.removeAt(g_arrows.count());
    EXPECT_FALSE(isDocumentModified(kExperiment));

    // Emptied, there is nothing to lose; the drawing's changes are its own.
    resetExperimentModel();
    // Reset to empty, the experiment reads unmodified even though its baseline was the full
    // document.
    EXPECT_FALSE(isDocumentModified(kExperiment));
    installDocument(fullDrawingDocument());
    EXPECT_TRUE(isDocumentModified(kDrawing));
    markDocumentUnmodified(kDrawing);
    // Board arrows belong to the drawing, so this change is judged against the drawing's baseline.
    g_boardArrows.at(1).tailX += 1;
    EXPECT_TRUE(isDocumentModified(kDrawing));
}

TEST_F(DocumentChanges, AWorkingCircuitIsNoChangeButWhatTheUserDoesIs) {
    Bench bench;
    // Built with state 1, the switch is closed; setting state1 to 0 below opens it.
    const std::string sw = bench.add(Kind::Switch, 1);
    const std::string lamp = bench.add(Kind::Lamp);
    const std::string motor = bench.add(Kind::Motor);
    const std::string bell = bench.add(Kind::Bell);
    const std::string flask = bench.add(Kind::HeatingFlask);
    const std::string warm = bench.add(Kind::TemperatureLamp);
    bench.add(Kind::Multimeter);
    // Every load goes from the switch's lower terminal to the supply's lower terminal, so all of
    // them are lit by one closed switch.
    bench.wire("电源1∧", sw + "∧");
    for (const std::string& p : {lamp, motor, bell, flask, warm}) { // each across the supply
        bench.wire(sw + "∨", p + "∧");
        bench.wire(p + "∨", "电源1∨");
    }
    // The baseline is taken after the circuit is built, so only the solving and animation below
    // are judged.
    markDocumentUnmodified(kExperiment);

    // Solving lights, rings, turns and heats; the animation runs on. None of it is the user's.
    analyzeCircuit();
    ASSERT_NE(partWithId(motor).state1, 0);
    ASSERT_EQ(partWithId(bell).state1, 1);
    ASSERT_EQ(partWithId(flask).state1, 1);
    // Driving the motor timer 25 times advances the animation, so the checks below see frame and
    // lamp values that have really moved.
    for (int tick = 0; tick < 25; ++tick)
        onMotorTimerTick();
    EXPECT_NE(partWithId(motor).pictureNumber, 14);
    EXPECT_NE(partWithId(warm).d2, partWithId(warm).d5);
    g_components.at(g_multimeterIndex).d5 = 1.2; // the needle the renderer swings
    EXPECT_FALSE(isDocumentModified(kExperiment));

    // Opening the switch is; closing it again is back where it was.
    partWithId(sw).state1 = 0;
    // The circuit is re-solved with the switch open. The switch's own state1 is what makes the
    // document differ from the baseline.
    analyzeCircuit();
    EXPECT_TRUE(isDocumentModified(kExperiment));
    partWithId(sw).state1 = 1;
    analyzeCircuit();
    // Closing and re-solving returns every user-set field to the baseline, so the document reads
    // unmodified again.
    EXPECT_FALSE(isDocumentModified(kExperiment));

    // A burnt filament stays until the user mends it: the table differs from the file.
    partWithId(lamp).state1 = 5;
    EXPECT_TRUE(isDocumentModified(kExperiment));
}

TEST_F(DocumentChanges, OpenAndSaveRecordTheDocument) {
    installDocument(fullExperimentDocument());
    const std::string path = dir.file("一.aie");
    ASSERT_TRUE(saveDocumentPath(kExperiment, path)) << fake.messages.lastText();
    EXPECT_FALSE(isDocumentModified(kExperiment));
    g_components.at(1).y += 5;
    EXPECT_TRUE(isDocumentModified(kExperiment));
    // A failed save records nothing.
    EXPECT_FALSE(saveDocumentPath(kExperiment, dir.file("no/such/folder.aie")));
    EXPECT_TRUE(isDocumentModified(kExperiment));
    ASSERT_TRUE(openDocumentPath(kExperiment, path));
    EXPECT_FALSE(isDocumentModified(kExperiment));
}

TEST_F(DocumentChanges, TheSaveDialogStartsAtTheFileTheDocumentCameFrom) {
    for (const DocumentKind kind : {kExperiment, kDrawing}) {
        // saveDocumentFile takes the kind as an int, as the menu commands do.
        const int type = static_cast<int>(kind);
        const std::string ext(documentExtension(kind));
        SCOPED_TRACE(ext);
        resetModel();
        installDocument(kind == kDrawing ? fullDrawingDocument() : fullExperimentDocument());
        // Where the next save dialog starts (cancelled at once).
        auto startOfSave = [&](const std::function<void()>& save) {
            fake.files.saveAnswers.push_back(std::nullopt);
            save();
            return fake.files.requests.back().startPath;
        };
        auto pressSave = [&] { saveDocumentFile(type); };

        EXPECT_EQ(startOfSave(pressSave), "") << "a new document: the folder last used, no name";
        const std::string first = dir.file("甲" + ext);
        fake.files.saveAnswers.push_back(first);
        ASSERT_EQ(saveDocumentFile(type), 1);
        EXPECT_EQ(startOfSave(pressSave), first);
        // A save that fails on a missing folder leaves the remembered file unchanged.
        EXPECT_FALSE(saveDocumentPath(kind, dir.file("no/such/乙" + ext)));
        EXPECT_EQ(startOfSave(pressSave), first) << "a failed save keeps the file";
        // Yes at the lost-work prompt starts there too.
        g_boardArrows.append(ArrowRecord{});
        g_arrows.append(ArrowRecord{});
        fake.messages.choices.push_back(Answer::Yes);
        EXPECT_EQ(startOfSave([&] { confirmDiscardChanges(kind); }), first);

        const std::string second = dir.file("丙" + ext);
        // After saving elsewhere, reopening the first file makes an open, not only a save, set the
        // remembered path.
        ASSERT_TRUE(saveDocumentPath(kind, second));
        ASSERT_TRUE(openDocumentPath(kind, first));
        EXPECT_EQ(startOfSave(pressSave), first) << "opened";
        markDocumentUnmodified(kind); // a new document
        // The start path is empty again, so marking the document unmodified also drops its
        // remembered file.
        EXPECT_EQ(startOfSave(pressSave), "");
    }
}

// Each case gives a prompt answer and a save-dialog answer, then the expected result of
// confirmDiscardChanges and the modified state afterward.
TEST_F(DocumentChanges, AskingBeforeDiscarding) {
    struct Case {
        const char* name;
        Answer answer;
        std::optional<std::string> saveTo; // the save dialog's answer after Yes
        bool goOn;
        bool modifiedAfter;
    };
    TempDir files;
    const Case cases[] = {
        {"Cancel keeps", Answer::Cancel, std::nullopt, false, true},
        {"No discards", Answer::No, std::nullopt, true, true},
        {"Yes, dialog cancelled", Answer::Yes, std::nullopt, false, true},
        {"Yes, save failed", Answer::Yes, files.file("missing/x.aie"), false, true},
        {"Yes, saved", Answer::Yes, files.file("saved.aie"), true, false},
    };
    // Each case installs a fresh full experiment and queues its answers on a FakeServices of its
    // own, and the checks read prompts and requests from that local object.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetModel();
        FakeServices local;
        installDocument(fullExperimentDocument());
        local.messages.choices.push_back(c.answer);
        local.files.saveAnswers.push_back(c.saveTo);
        EXPECT_EQ(confirmDiscardChanges(kExperiment), c.goOn);
        ASSERT_FALSE(local.messages.shown.empty());
        EXPECT_EQ(local.messages.shown[0].title, "提示：");
        EXPECT_EQ(local.messages.shown[0].text, "当前实验已修改，是否保存？");
        EXPECT_TRUE(local.messages.shown[0].yesNoCancel);
        EXPECT_EQ(isDocumentModified(kExperiment), c.modifiedAfter);
        // The save dialog is requested only after Yes; Cancel and No never open it.
        EXPECT_EQ(local.files.requests.size(), c.answer == Answer::Yes ? 1u : 0u);
    }
    // Only the "Yes, saved" case can write this file, because the failing case points into a
    // folder that does not exist.
    EXPECT_TRUE(std::filesystem::exists(files.path() / "saved.aie"));
}

TEST_F(DocumentChanges, NothingToLoseAsksNothingButAPendingEditDoes) {
    // With an empty experiment there is nothing to lose, so this returns true without a prompt, as
    // the check at the end of this block confirms.
    EXPECT_TRUE(confirmDiscardChanges(kExperiment));
    installDocument(fullDrawingDocument());
    markDocumentUnmodified(kDrawing);
    EXPECT_TRUE(confirmDiscardChanges(kDrawing));
    EXPECT_TRUE(fake.messages.shown.empty());

    // Work the window holds outside the model counts; Yes saves it through the save hook.
    bool pending = true;
    int saves = 0;
    DocumentHooks hooks;
    // The comma expression counts the save and clears the pending edit in one statement.
    hooks.beforeSave = [&] { ++saves, pending = false; };
    // While this returns true, the drawing counts as modified even though its model was just
    // marked unmodified.
    hooks.hasPendingEdit = [&] { return pending; };
    setDocumentHooks(kDrawing, hooks);
    fake.messages.choices.push_back(Answer::Yes);
    fake.files.saveAnswers.push_back(dir.file("图.aip"));
    EXPECT_TRUE(confirmDiscardChanges(kDrawing));
    // Exactly one prompt was shown, and it names the drawing.
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text, "当前手绘图已修改，是否保存？");
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "图.aip"));
}
