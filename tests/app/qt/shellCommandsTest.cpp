/*
 * Tests the shell commands against the fixture's fake services: a settings store, message boxes, a
 * file dialog, a shell opener and sound. These fakes record requests and answer from queues filled
 * before each command. The tests cover display menu items stored and read back by a fresh window,
 * and a failing store reported once. They also cover the arrow spin boxes, the BMP picture export
 * with its success, failure and viewer-failure messages, and tool selection with its panel pages
 * and hints. The rest cover annotation editing through input-method events and clearing the whole
 * experiment.
 */
#include "mainWindowFixture.h"

#include "platform/qt/annotationEditBox.h"
#include "platform/qt/hintBox.h"
#include "app/menuCommands.h"
#include "app/menus.h"
#include "app/settingsPanel.h"
#include "app/shellCommands.h"
#include "app/tableCanvas.h"
#include "app/toolHints.h"
#include "area/render/hintText.h"
#include "properties/dialWindows.h"
#include "support/tempDir.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>

using DisplaySettingsMenu = MainWindowTest;

// hideFire and showFire act as an exclusive pair; each trigger is expected to write the fake store
// at once.
TEST_F(DisplaySettingsMenu, ItemsToggleStoreAndComeBackAtTheNextStart) {
    MenuActions& a = window->menuActions();
    EXPECT_TRUE(a.showFire->isChecked());
    a.hideFire->trigger();
    EXPECT_EQ(g_showShortFire, 0);
    EXPECT_TRUE(a.hideFire->isChecked());
    EXPECT_FALSE(a.showFire->isChecked());
    EXPECT_EQ(fake->settings.values["V5.5XSDLHY"], "");
    a.thickness[3]->trigger();
    EXPECT_EQ(g_wireThickness, 4);
    a.manualZeroing->trigger();
    EXPECT_EQ(g_manualZeroing, 1);
    a.hideRheostatLabels->trigger();

    // The next start reads them back and checks their items.
    resetModel();
    startWindow();
    MenuActions& b = window->menuActions();
    EXPECT_EQ(g_showShortFire, 0);
    EXPECT_TRUE(b.hideFire->isChecked());
    EXPECT_EQ(g_wireThickness, 4);
    // Menu index 3 is the thickness of 4 that the earlier trigger set; index 1 must be unchecked.
    EXPECT_TRUE(b.thickness[3]->isChecked());
    EXPECT_FALSE(b.thickness[1]->isChecked());
    EXPECT_TRUE(b.manualZeroing->isChecked());
    EXPECT_TRUE(b.hideRheostatLabels->isChecked());
    EXPECT_EQ(g_showRheostatLabels, 0);
}

TEST_F(DisplaySettingsMenu, AStoreThatRefusesIsToldOnce) {
    // Every write fails; two toggles must still give only one message.
    fake->settings.failWrites = true;
    window->menuActions().hideFire->trigger();
    window->menuActions().showFire->trigger();
    EXPECT_EQ(g_showShortFire, 1); // the program goes on with the setting
    EXPECT_EQ(fake->messages.shown.size(), 1u);
}

TEST_F(DisplaySettingsMenu, ArrowSettingsStoredAndShaftHeldToTheBlade) {
    auto* blade = child<QSpinBox>("箭刃调节器");
    auto* shaft = child<QSpinBox>("箭柄调节器");
    shaft->setValue(4);
    EXPECT_EQ(g_arrowShaft, 4);
    blade->setValue(10); // a 10 pixel blade allows a shaft of 2
    EXPECT_EQ(g_arrowBlade, 10);
    EXPECT_EQ(g_arrowShaft, 2);
    EXPECT_EQ(shaft->value(), 2);
    // Changing the blade also stores the clamped shaft value.
    EXPECT_EQ(fake->settings.values["SWJRC"], "10");
    EXPECT_EQ(fake->settings.values["SWJBC"], "2");
    EXPECT_EQ(window->hintBox()->text(), "当前箭刃长对应的箭柄粗上限值为2。");
}

using PictureExport = MainWindowTest;

TEST_F(PictureExport, WritesABmpOfTheCanvasSizeAndOffersToOpenIt) {
    TempDir dir;
    const std::string chosen = dir.file("实验图"); // typed without its extension
    fake->files.saveAnswers.push_back(chosen);
    // A Yes to the offer to view the picture makes the fake shell open the saved path.
    fake->messages.answers.push_back(true);
    saveCanvasPicture(1);
    const std::string path = chosen + ".bmp";
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // "BM" is the BMP file signature.
    EXPECT_EQ(file.read(2), QByteArray("BM"));
    file.close();
    QImage saved(QString::fromStdString(path), "BMP");
    // The saved picture has the canvas's logical size.
    EXPECT_EQ(saved.size(), window->canvas()->size());
    ASSERT_EQ(fake->messages.shown.size(), 1u);
    EXPECT_EQ(fake->messages.shown[0].text, "成功保存实物图，是否查看？");
    EXPECT_TRUE(fake->messages.shown[0].yesNo);
    EXPECT_EQ(fake->shell.opened, std::vector<std::string>{path});
    EXPECT_EQ(fake->files.requests.at(0).filter, "*.bmp");
}

TEST_F(PictureExport, CancelledOrFailedSaves) {
    // With no answer queued the dialog gives no path, and no message is shown.
    saveCanvasPicture(1); // cancelled: nothing at all
    EXPECT_TRUE(fake->messages.shown.empty());
    // An unwritable path gives one plain message, not a yes/no question, and nothing is opened.
    fake->files.saveAnswers.push_back("/no/such/folder/a.bmp");
    saveCanvasPicture(1);
    ASSERT_EQ(fake->messages.shown.size(), 1u);
    EXPECT_FALSE(fake->messages.shown[0].yesNo);
    EXPECT_TRUE(fake->shell.opened.empty());
    // The other canvases are found by their names among the windows; a picture passed in is taken as it is.
    TempDir dir;
    fake->files.saveAnswers.push_back(dir.file("d.bmp"));
    // Canvas 3 with a picture passed in saves that picture at its own 30 x 20 size.
    saveCanvasPicture(3, QImage(30, 20, QImage::Format_RGB32));
    EXPECT_EQ(fake->messages.shown.back().text, "成功保存简化电路图，是否查看？");
    EXPECT_EQ(QImage(QString::fromStdString(dir.file("d.bmp"))).size(), QSize(30, 20));
}

TEST_F(PictureExport, AViewerThatCannotOpenThePictureIsToldWithItsPath) {
    TempDir dir;
    // The fake viewer fails, so a second message follows the offer and names the saved path.
    fake->shell.succeed = false;
    fake->files.saveAnswers.push_back(dir.file("实验图.bmp"));
    fake->messages.answers.push_back(true);
    saveCanvasPicture(1);
    ASSERT_EQ(fake->messages.shown.size(), 2u);
    EXPECT_EQ(fake->messages.shown[1].text, "无法打开文件“" + dir.file("实验图.bmp") +
                                                "”：没有找到能打开它的程序。\r\n请到这个位置手动打开它。");
}

using ToolSelection = MainWindowTest;

// Each page button selects its tool, checks itself, unchecks every box button and shows settings
// page 0.
TEST_F(ToolSelection, ToolsShowTheirPageButtonsAndHints) {
    struct Case {
        const char* button;
        Tool tool;
    };
    for (Case c : {Case{"实物_导线", Tool::of(ToolType::Wire)}, Case{"实物_删除", Tool::of(ToolType::Delete)},
                   Case{"实物_选择", Tool::select()}}) {
        child<QAbstractButton>(c.button)->click();
        EXPECT_EQ(g_currentTool, c.tool);
        EXPECT_TRUE(child<QAbstractButton>(c.button)->isChecked());
        for (auto* b : window->findChildren<QRadioButton*>(QStringLiteral("实物父按钮")))
            EXPECT_FALSE(b->isChecked());
        EXPECT_EQ(window->settingsPanel()->currentIndex(), 0);
    }
    // The annotation tool shows panel page 1 and the arrow tool page 2.
    setExperimentTool(Tool::of(ToolType::Annotation));
    EXPECT_EQ(window->settingsPanel()->currentIndex(), 1);
    EXPECT_FALSE(child<QAbstractButton>("实物_选择")->isChecked());
    EXPECT_EQ(window->hintBox()->text(), toolLook(Tool::of(ToolType::Annotation)).hint);
    setExperimentTool(Tool::of(ToolType::Arrow));
    EXPECT_EQ(window->settingsPanel()->currentIndex(), 2);
    selectPowerTool();
    EXPECT_EQ(g_currentTool, Tool::place(Kind::PowerSupply));
    EXPECT_TRUE(window->findChildren<QRadioButton*>(QStringLiteral("实物父按钮")).front()->isChecked());
}

TEST_F(ToolSelection, SelectToolShowsTheCircuitHint) {
    // Without any wire the select tool shows its own hint, not the stored circuit hint.
    g_lastHint = "提示：电路畅通。";
    switchToSelectTool();
    EXPECT_EQ(window->hintBox()->text(), toolLook(Tool::select()).hint); // no wire: no circuit to speak of
    // One wire is enough for the stored circuit hint to be shown; the hide flag replaces it with
    // kHiddenHintsText.
    g_wires.append(WireRecord{0, {{1, 1}}, 0, "电源1∧", "开关1∧"});
    switchToSelectTool();
    EXPECT_EQ(window->hintBox()->text(), "提示：电路畅通。");
    g_hideCircuitHints = 1;
    switchToSelectTool();
    EXPECT_EQ(window->hintBox()->text(), std::string(kHiddenHintsText));
}

TEST_F(ToolSelection, ColourBarsGiveTheBrushUnlessDrawing) {
    setExperimentTool(Tool::of(ToolType::Wire));
    pickExperimentColour(255);
    EXPECT_EQ(g_currentColour, 255);
    EXPECT_EQ(g_currentTool, Tool::of(ToolType::Wire)); // the wire tool keeps, only the colour changes
    // With a placing tool, a colour pick switches to the paint tool and leaves every radio button
    // unchecked.
    setExperimentTool(Tool::place(Kind::Lamp));
    const std::string hint = window->hintBox()->text();
    pickExperimentColour(0xFF0000);
    EXPECT_EQ(g_currentTool, Tool::of(ToolType::Paint));
    EXPECT_EQ(window->hintBox()->text(), hint); // the brush keeps the hint it found
    for (auto* b : window->findChildren<QRadioButton*>())
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    // Over a bar the hint tells what a pick does with the tool in hand.
    QTest::mouseMove(child<QWidget>("实物元件彩条框"), QPoint(50, 5));
    EXPECT_EQ(window->hintBox()->text(), std::string(colourBarHint(Tool::of(ToolType::Paint))));
}

// Each double click on the viewport toggles the hide flag and writes it to the store; showing
// again restores the last hint.
TEST_F(ToolSelection, HintBoxDoubleClickHidesAndShowsCircuitHints) {
    g_wires.append(WireRecord{0, {{1, 1}}, 0, "电源1∧", "开关1∧"});
    g_lastHint = "提示：电源没有形成回路。";
    window->hintBox()->showText(g_lastHint);
    QTest::mouseDClick(window->hintBox()->viewport(), Qt::LeftButton);
    EXPECT_EQ(g_hideCircuitHints, 1);
    EXPECT_EQ(window->hintBox()->text(), std::string(kHiddenHintsText));
    EXPECT_EQ(fake->settings.values["V5.5YCDLTS"], "Z");
    QTest::mouseDClick(window->hintBox()->viewport(), Qt::LeftButton);
    EXPECT_EQ(g_hideCircuitHints, 0);
    EXPECT_EQ(window->hintBox()->text(), "提示：电源没有形成回路。");
}

using Annotations = MainWindowTest;

namespace {
// The commit string arrives as finished input, with no preedit text.
void typeText(QWidget* edit, const QString& text) {
    // Chinese goes in through the input method, as a pupil's IME would send it.
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(edit, &event);
}
} // namespace

// The box opens at the press point; a Return and more text add a line, and the box grows with it.
TEST_F(Annotations, PressTypeAndCommit) {
    setExperimentTool(Tool::of(ToolType::Annotation));
    pickExperimentColour(255);
    QWidget* canvas = window->canvas();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(200, 150));
    auto* edit = child<QTextEdit>("实物注释编辑框");
    ASSERT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->x(), 200);
    typeText(edit, QStringLiteral("串联电路"));
    int oneLine = edit->height();
    QTest::keyClick(edit, Qt::Key_Return);
    typeText(edit, QStringLiteral("R1"));
    EXPECT_GT(edit->height(), oneLine); // the box grows with its lines
    // The next press commits, then opens a fresh box.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(400, 300));
    ASSERT_EQ(g_annotations.count(), 1);
    const AnnotationRecord& a = g_annotations.at(1);
    EXPECT_EQ(a.text, "串联电路\r\nR1");
    EXPECT_EQ(a.colour, 255);
    EXPECT_GE(a.x, 200);
    EXPECT_EQ(a.font.face, window->annotationEditor()->font().face);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_TRUE(edit->toPlainText().isEmpty());

    // Only spaces: nothing is stored; choosing another tool commits.
    QTest::keyClicks(edit, QStringLiteral("   "));
    switchToSelectTool();
    EXPECT_FALSE(edit->isVisible());
    EXPECT_EQ(g_annotations.count(), 1);
}

// Bold and size 24 chosen in the panel apply to the open box and carry into the committed
// annotation.
TEST_F(Annotations, FontPanelChangesTheBoxAndTheNextAnnotation) {
    setExperimentTool(Tool::of(ToolType::Annotation));
    QTest::mouseClick(window->canvas(), Qt::LeftButton, {}, QPoint(100, 100));
    auto* edit = child<QTextEdit>("实物注释编辑框");
    typeText(edit, QStringLiteral("电压"));
    int before = edit->height();
    child<QAbstractButton>("粗体复选框")->click();
    auto* size = child<QComboBox>("字体大小列表框");
    size->setCurrentText(QStringLiteral("24"));
    EXPECT_GT(edit->height(), before);
    EXPECT_EQ(window->annotationEditor()->font().size, 24);
    EXPECT_EQ(window->annotationEditor()->font().bold, 1);
    commitExperimentAnnotation();
    ASSERT_EQ(g_annotations.count(), 1);
    EXPECT_EQ(g_annotations.at(1).font.size, 24);
}

// The typed text counts as a change, so the new-experiment command asks first; No drops it and
// returns to the power tool.
TEST_F(Annotations, NewExperimentFromTheMenuDiscardsTheToolbarCommits) {
    setExperimentTool(Tool::of(ToolType::Annotation));
    QTest::mouseClick(window->canvas(), Qt::LeftButton, {}, QPoint(100, 100));
    typeText(child<QTextEdit>("实物注释编辑框"), QStringLiteral("甲"));
    // The typed text is work: asked first, and No lets it go with the experiment.
    fake->messages.choices.push_back(Answer::No);
    onMenuNewExperiment();
    EXPECT_EQ(fake->messages.lastText(), "当前实验已修改，是否保存？");
    EXPECT_EQ(g_annotations.count(), 0);
    EXPECT_EQ(g_currentTool, Tool::place(Kind::PowerSupply));

    setExperimentTool(Tool::of(ToolType::Annotation));
    QTest::mouseClick(window->canvas(), Qt::LeftButton, {}, QPoint(100, 100));
    typeText(child<QTextEdit>("实物注释编辑框"), QStringLiteral("乙"));
    onMenuSaveExperiment(); // cancelled save, but the annotation was committed first
    EXPECT_EQ(g_annotations.count(), 1);
}

using ClearExperiment = MainWindowTest;

// Every global is set away from its default and two panel texts are changed, so that
// clearExperiment's resets can be seen.
TEST_F(ClearExperiment, ResetsTheModelTheGestureAndThePanel) {
    ComponentRecord m;
    m.kind = Kind::Multimeter;
    m.id = "多用表1";
    g_components.append(m);
    g_multimeterIndex = 1;
    g_temperatureLampPresent = 1;
    g_kindCounters.fill(3);
    g_selectedComponent = 1;
    g_wires.append(WireRecord{0, {{1, 1}}, 0, "a∧", "b∧"});
    g_annotations.append(AnnotationRecord{});
    g_arrows.append(ArrowRecord{});
    g_carriedProbe = 1;
    g_drawingWire = 1;
    g_wireInProgressPoints = {{1, 2}};
    g_draggingComponent = 1;
    g_sliderDragged = 1;
    g_bellSoundOn = 1;
    g_shortCircuit = 1;
    g_circuitStatus = "错误：电源正负极短接！";
    g_dialWindow1Open = 1;
    g_dialWindow1Meter = "理想电流表1";
    g_multimeterWindowOpen = 1;
    child<QLabel>("电压标签")->setText(QStringLiteral("节数(Ν)："));
    child<QLineEdit>("名称编辑框")->setText(QStringLiteral("MM1"));

    clearExperiment();
    EXPECT_TRUE(g_components.empty() && g_wires.empty() && g_annotations.empty() && g_arrows.empty());
    for (int c : g_kindCounters)
        EXPECT_EQ(c, 0);
    EXPECT_EQ(g_selectedComponent, 0);
    EXPECT_EQ(g_multimeterIndex, 0);
    EXPECT_EQ(g_temperatureLampPresent, 0);
    EXPECT_EQ(g_carriedProbe, 0);
    EXPECT_EQ(g_drawingWire, 0);
    EXPECT_TRUE(g_wireInProgressPoints.empty());
    EXPECT_EQ(g_draggingComponent, 0);
    EXPECT_EQ(g_sliderDragged, 0);
    EXPECT_EQ(g_bellSoundOn, 0);
    // Clearing stops the sound exactly once.
    EXPECT_EQ(fake->sound.events, std::vector<std::string>{"stop"});
    EXPECT_EQ(g_shortCircuit, 0);
    EXPECT_TRUE(g_circuitStatus.empty());
    EXPECT_EQ(g_dialWindow1Open, 0);
    EXPECT_TRUE(g_dialWindow1Meter.empty());
    EXPECT_EQ(g_multimeterWindowOpen, 0);
    EXPECT_EQ(child<QLabel>("电压标签")->text(), QStringLiteral("电压(Ⅴ)："));
    EXPECT_EQ(child<QLabel>("电阻标签")->text(), QStringLiteral("电阻(Ω)："));
    EXPECT_EQ(child<QLabel>("触点位标签")->text(), QStringLiteral("触点位置(%)："));
    EXPECT_EQ(child<QLabel>("额压标签")->text(), QStringLiteral("额定电压(V)："));
    EXPECT_EQ(child<QLabel>("额流标签")->text(), QStringLiteral("额定电流(A)："));
    EXPECT_TRUE(child<QLineEdit>("名称编辑框")->text().isEmpty());
}

// showMeterDial opens a top-level window that is found by object name; after clearExperiment and
// processed events it must be gone and its globals reset.
TEST_F(ClearExperiment, InstrumentWindowsAreClosed) {
    ComponentRecord meter;
    meter.kind = Kind::Galvanometer;
    meter.id = "理想电流计1";
    meter.label = "G1";
    g_components.append(meter);
    showMeterDial("理想电流计1", "G1");
    // The search runs afresh on each call, so after the close it returns null.
    auto dialWindow = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("MeterDialWindow1") && w->isVisible()) return w;
        return static_cast<QWidget*>(nullptr);
    };
    ASSERT_NE(dialWindow(), nullptr);
    ASSERT_EQ(g_dialWindow1Open, 1);
    clearExperiment();
    QApplication::processEvents();
    EXPECT_EQ(dialWindow(), nullptr);
    EXPECT_EQ(g_dialWindow1Open, 0);
    EXPECT_TRUE(g_dialWindow1Meter.empty());
}
