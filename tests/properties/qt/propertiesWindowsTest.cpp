// The settings panel, the parameter dialog and the instrument windows on real widgets: a stand-in
// main window with the panel's controls, operated with the mouse; the real solver re-solves.
#include "area/edit/componentFactory.h"
#include "area/render/pictureCatalog.h"
#include "model/globals.h"
#include "platform/qt/qtString.h"
#include "properties/dialWindows.h"
#include "properties/multimeterWindow.h"
#include "properties/qt/instrumentWindows.h"
#include "properties/qt/parameterDialog.h"
#include "properties/qt/qtPropertiesHost.h"
#include "properties/resistanceBox.h"
#include "properties/settingsPanel.h"
#include "properties/settingsPanelState.h"
#include "resources/qt/pictureLoader.h"
#include "support/fakeServices.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// Searches all of root's descendants for the UTF-8 object name; gives nullptr when nothing of type
// W has that name.
template <class W = QWidget> W* find(QWidget* root, const char* name) {
    return root->findChild<W*>(QString::fromUtf8(name));
}

// A main window with the experiment canvas and the panel's controls under their object names.
class StandInMainWindow : public QWidget {
  public:
    // The host finds the panel's controls only by these object names. Each panel box becomes a
    // read-only line edit, and the description and hidden-value labels follow the boxes.
    StandInMainWindow() {
        setObjectName(QStringLiteral("StandIn"));
        resize(1000, 700);
        auto* canvas = new QWidget(this);
        canvas->setObjectName(QStringLiteral("显示画板"));
        canvas->setGeometry(0, 0, 760, 700);
        panel = new QWidget(this);
        panel->setObjectName(QStringLiteral("元件设置分组框"));
        panel->setGeometry(770, 0, 230, 700);
        auto* layout = new QVBoxLayout(panel);
        for (int i = 0; i < kPanelBoxCount; ++i) {
            // Boxes 0 and 1 have no caption; from box 2 on, box i is preceded by caption i - 2.
            if (i >= 2) layout->addWidget(label(kPanelCaptionNames[i - 2]));
            auto* edit = new QLineEdit(panel);
            edit->setObjectName(QString::fromUtf8(kPanelBoxNames[i]));
            // The boxes only display values; a mouse press on a box or its caption starts the
            // change, as the tests below do.
            edit->setReadOnly(true);
            layout->addWidget(edit);
        }
        layout->addWidget(label(kDescriptionLabelName));
        layout->addWidget(label(kHiddenValueIconName));
    }
    QLabel* label(const char* name) {
        auto* l = new QLabel(panel);
        l->setObjectName(QString::fromUtf8(name));
        return l;
    }
    QWidget* panel = nullptr;
};

class PropertiesWindowsTest : public ::testing::Test {
  protected:
    // The window is shown before the Qt host is created on it and its panel, and the icon table is
    // loaded so the hidden-value icon has a picture.
    PropertiesWindowsTest() {
        resetModel();
        resetSettingsPanelState();
        loadPictureTable(kIconTable, 1.0);
        window.show();
        host = std::make_unique<QtPropertiesHost>(&window, window.panel);
        previous = installPropertiesHost(host.get());
    }
    // The dialog runner is cleared and the Qt host destroyed before the previous host is
    // reinstalled. Pending events are then processed, and only after that are the model and panel
    // reset.
    ~PropertiesWindowsTest() override {
        setParameterDialogRunner(nullptr);
        host.reset();
        installPropertiesHost(previous);
        QApplication::processEvents();
        resetModel();
        resetSettingsPanelState();
    }

    // Unlike the headless fixture, components go to 0, 0 with their values shown, and a
    // temperature lamp does not raise g_temperatureLampPresent.
    int place(Kind kind) {
        const int number = ++g_kindCounters[static_cast<std::size_t>(kindCounterSlot(kind))];
        ComponentRecord record;
        initComponentRecord(kind, g_components, kFactoryTableMode, number, 0, 0, record);
        record.hiddenValues = 0;
        const int index = g_components.append(record);
        if (kind == Kind::Multimeter) g_multimeterIndex = index;
        return index;
    }
    // A straight two-point wire; only its end texts matter to these tests.
    void wire(const std::string& a, const std::string& b) {
        WireRecord w;
        w.start = a;
        w.end = b;
        w.points = {{0, 0}, {100, 0}};
        g_wires.append(w);
    }
    // A supply of 6 V closed through the component's two terminals.
    void closeCircuitThrough(const std::string& id) {
        // Assumes a power supply was placed first, so it is 电源1.
        wire("电源1∧", id + "∧");
        wire(id + "∨", "电源1∨");
    }
    // Clicks 5 pixels into the named control; the assertion ends the test when the name is
    // missing.
    void press(const char* control) {
        QWidget* w = find(window.panel, control);
        ASSERT_NE(w, nullptr) << control;
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
    }
    QString boxText(PanelBox box) {
        return find<QLineEdit>(window.panel, kPanelBoxNames[static_cast<int>(box)])->text();
    }

    FakeServices fake;
    StandInMainWindow window;
    std::unique_ptr<QtPropertiesHost> host;
    PropertiesHost* previous = nullptr;
};

// Types a text into the dialog's edit box (input method events carry Chinese text safely).
void typeInto(QLineEdit* edit, const QString& text) {
    // Clearing first leaves exactly the given text in the box, whatever the dialog put there
    // before.
    edit->setFocus();
    edit->clear();
    edit->insert(text);
}

} // namespace

// The panel shows the ammeter's 0.5 resistance in red and disables the voltage box. A double-click
// on the hidden-value icon hides the values, turning the resistance box into 未知 and disabling it.
TEST_F(PropertiesWindowsTest, PanelShowsTheSelectedComponent) {
    const int ammeter = place(Kind::Ammeter);
    g_components.at(ammeter).d2 = 0.5;
    refreshSettingsPanel(1, ammeter);
    EXPECT_EQ(fromQ(boxText(PanelBox::Category)), "通用电流表");
    EXPECT_EQ(fromQ(boxText(PanelBox::Resistance)), "0.5");
    auto* resistance = find<QLineEdit>(window.panel, "电阻值编辑框");
    EXPECT_EQ(resistance->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_FALSE(find(window.panel, "电压编辑框")->isEnabled());
    EXPECT_TRUE(find(window.panel, "类别编辑框")->isEnabled());
    auto* icon = find<QLabel>(window.panel, "实物问对框");
    EXPECT_FALSE(icon->pixmap().isNull());

    QTest::mouseDClick(icon, Qt::LeftButton);
    EXPECT_EQ(g_components.at(ammeter).hiddenValues, 1);
    EXPECT_EQ(fromQ(boxText(PanelBox::Resistance)), "未知");
    EXPECT_FALSE(resistance->isEnabled());
}

TEST_F(PropertiesWindowsTest, DialogFromAPanelPressStoresAndSolves) {
    place(Kind::PowerSupply);
    const int resistor = place(Kind::Resistor);
    closeCircuitThrough("电阻1");
    refreshSettingsPanel(1, resistor);
    bool ran = false;
    // The runner takes the place of running the dialog and is called when a panel press opens it,
    // so the checks run while it is shown.
    setParameterDialogRunner([&](ParameterDialog& dialog) {
        ran = true;
        dialog.show();
        EXPECT_EQ(fromQ(dialog.windowTitle()), "修改电阻值");
        EXPECT_EQ(fromQ(find<QLabel>(&dialog, "参数修改提示标签")->text()), "请输入参数值：");
        EXPECT_TRUE(find(&dialog, "默认参数单选框")->isHidden());
        EXPECT_TRUE(find(&dialog, "参数组合框")->isHidden());
        // Edit box alone gives 130; with the two radio buttons the meter dialog below is 158.
        EXPECT_EQ(dialog.height(), 130);
        auto* edit = find<QLineEdit>(&dialog, "参数编辑框");
        typeInto(edit, QStringLiteral("0"));
        QTest::mouseClick(find(&dialog, "确定修改按钮"), Qt::LeftButton);
        // The refusal empties the edit box and keeps the dialog up; only the accepted 3 hides it.
        EXPECT_TRUE(dialog.isVisible()); // refused: stays open, emptied
        EXPECT_EQ(fake.messages.lastText(), "参数值不能为零，请重新输入。");
        EXPECT_TRUE(edit->text().isEmpty());
        typeInto(edit, QStringLiteral("3"));
        QTest::mouseClick(find(&dialog, "确定修改按钮"), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    });
    press("电阻标签");
    EXPECT_TRUE(ran);
    EXPECT_DOUBLE_EQ(g_components.at(resistor).d2, 3.0);
    EXPECT_EQ(fromQ(boxText(PanelBox::Resistance)), "3");
    // The real solver re-solved after the store: 2 A is 6 V over 3 Ω.
    EXPECT_NEAR(g_components.at(resistor).current, 2.0, 1e-9); // 6 V across 3 Ω
}

// Picking the 无穷大 default in the voltmeter dialog stores an ideal meter even with 12 typed. The id
// gains 理想, the wire end follows, and the panel shows ∞.
TEST_F(PropertiesWindowsTest, MeterDialogDefaultChoiceMakesTheMeterIdeal) {
    const int meter = place(Kind::Voltmeter);
    g_components.at(meter).id = "电压表1";
    g_components.at(meter).d2 = 1000;
    wire("电压表1∧", "");
    refreshSettingsPanel(1, meter);
    setParameterDialogRunner([&](ParameterDialog& dialog) {
        dialog.show();
        EXPECT_EQ(fromQ(dialog.windowTitle()), "修改电压表内阻");
        auto* choice = find<QRadioButton>(&dialog, "默认参数单选框");
        EXPECT_EQ(fromQ(choice->text()), "无穷大");
        EXPECT_EQ(dialog.height(), 158);
        // The dialog opens with the input radio checked, so the default has to be clicked.
        EXPECT_TRUE(find<QRadioButton>(&dialog, "输入参数单选框")->isChecked());
        typeInto(find<QLineEdit>(&dialog, "参数编辑框"), QStringLiteral("12"));
        QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(8, 12));
        EXPECT_TRUE(choice->isChecked());
        QTest::mouseClick(find(&dialog, "确定修改按钮"), Qt::LeftButton);
    });
    press("电阻值编辑框");
    EXPECT_EQ(g_components.at(meter).id, "理想电压表1");
    EXPECT_EQ(g_wires.at(1).start, "理想电压表1∧");
    EXPECT_EQ(fromQ(boxText(PanelBox::Resistance)), "∞");
}

// The supply's category list has three items and opens at index 0 though state1 is 2. Choosing
// index 1 stores state1 7 and the box reads 蓄电池.
TEST_F(PropertiesWindowsTest, CategoryListOpensAtItsFirstItem) {
    const int supply = place(Kind::PowerSupply);
    g_components.at(supply).state1 = 2;
    refreshSettingsPanel(1, supply);
    setParameterDialogRunner([&](ParameterDialog& dialog) {
        dialog.show();
        auto* list = find<QComboBox>(&dialog, "参数组合框");
        EXPECT_EQ(list->count(), 3);
        EXPECT_EQ(list->currentIndex(), 0);
        EXPECT_TRUE(find(&dialog, "参数编辑框")->isHidden());
        list->setCurrentIndex(1);
        QTest::mouseClick(find(&dialog, "确定修改按钮"), Qt::LeftButton);
    });
    press("类别编辑框");
    EXPECT_EQ(g_components.at(supply).state1, 7);
    EXPECT_EQ(fromQ(boxText(PanelBox::Category)), "蓄电池");
}

TEST_F(PropertiesWindowsTest, ResistanceBoxKnobDraggedWithTheMouse) {
    place(Kind::PowerSupply);
    const int box = place(Kind::ResistanceBox);
    g_components.at(box).d2 = 12.0;
    closeCircuitThrough("电阻箱1");
    refreshSettingsPanel(1, box);
    press("电阻值编辑框");
    auto* resWindow = static_cast<ResistanceBoxWindow*>(host->window(InstrumentWindow::ResistanceBox));
    ASSERT_NE(resWindow, nullptr);
    // The window is titled with the component's label, R1, not its id.
    EXPECT_EQ(fromQ(resWindow->windowTitle()), "R1设置面板");
    QWidget* canvas = find(resWindow, "电阻箱画板");
    ASSERT_NE(canvas, nullptr);
    // the tens knob (centre 82, 74): its bottom digit carried one slot counter-clockwise
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(82, 74 + 45));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(82 + 30, 74 + 30));
    // 12 Ω became 2 Ω: the drag took the tens digit from 1 to 0, and the current follows as 6 V
    // over 2 Ω.
    EXPECT_DOUBLE_EQ(g_components.at(box).d2, 2.0);
    EXPECT_EQ(fromQ(boxText(PanelBox::Resistance)), "2");
    EXPECT_NEAR(g_components.at(box).current, 3.0, 1e-9);

    // Closing the window clears the open flag and the remembered box id once its events are
    // processed.
    resWindow->close();
    QApplication::processEvents();
    EXPECT_EQ(g_resBoxWindowOpen, 0);
    EXPECT_EQ(g_resBoxId, "");
}

// With manual zeroing on, hovering over the dial's zero screw sets the hover state, and a click
// turns it, changing d1 and state2. A later store that renames the meter keeps dial window 1 on
// the new id.
TEST_F(PropertiesWindowsTest, DialWindowZeroScrewTurnedWithTheMouse) {
    const int meter = place(Kind::Galvanometer);
    g_manualZeroing = 1;
    showMeterDial("理想电流计1", "G1");
    auto* dial = static_cast<MeterDialWindow*>(host->window(InstrumentWindow::Dial1));
    ASSERT_NE(dial, nullptr);
    EXPECT_EQ(fromQ(dial->windowTitle()), "G1");
    QWidget* front = find(dial, "前面画板1");
    EXPECT_EQ(front->height(), 310);
    QTest::mouseMove(front, QPoint(230, 275));
    EXPECT_EQ(g_dialWindow1Hover, 2);
    QTest::mouseClick(front, Qt::LeftButton, {}, QPoint(230, 275));
    EXPECT_NEAR(g_components.at(meter).d1, 231.4, 1e-9);
    EXPECT_EQ(g_components.at(meter).state2, 2);

    // renaming the meter keeps the window on it
    g_paramOperation = "修改电流计内阻";
    refreshSettingsPanel(1, meter);
    setParameterDialogRunner([&](ParameterDialog& dialog) {
        typeInto(find<QLineEdit>(&dialog, "参数编辑框"), QStringLiteral("20"));
        QTest::mouseClick(find(&dialog, "确定修改按钮"), Qt::LeftButton);
    });
    press("电阻值编辑框");
    // 20 Ω makes the galvanometer non-ideal, so 理想 is taken off both the id and the dial window's
    // meter name.
    EXPECT_EQ(g_components.at(meter).id, "电流计1");
    EXPECT_EQ(g_dialWindow1Meter, "电流计1");

    dial->close();
    QApplication::processEvents();
    // Closing the dial clears its open flag and g_dialLayout.
    EXPECT_EQ(g_dialWindow1Open, 0);
    EXPECT_EQ(g_dialLayout, 0);
}

// Clicks on the multimeter face turn the selector (state1, mirrored in g_multimeterWindowSelector)
// and the ohm knob (d2). Closing the window leaves the host without one.
TEST_F(PropertiesWindowsTest, MultimeterSelectorTurnedWithTheMouse) {
    const int meter = place(Kind::Multimeter);
    showMultimeterWindow();
    auto* mm = static_cast<MultimeterWindow*>(host->window(InstrumentWindow::Multimeter));
    ASSERT_NE(mm, nullptr);
    EXPECT_EQ(fromQ(mm->windowTitle()), "MM1设置面板");
    QWidget* face = find(mm, "多用表面画板");
    QTest::mouseClick(face, Qt::LeftButton, {}, QPoint(210, 540)); // lower half: 1 -> 20
    EXPECT_EQ(g_components.at(meter).state1, 20);
    EXPECT_EQ(g_multimeterWindowSelector, 20);
    QTest::mouseClick(face, Qt::LeftButton, {}, QPoint(335, 360)); // ohm knob, upper half
    EXPECT_NEAR(g_components.at(meter).d2, 90.6, 1e-9);
    closeMultimeterWindow();
    QApplication::processEvents();
    EXPECT_EQ(g_multimeterWindowOpen, 0);
    EXPECT_EQ(host->window(InstrumentWindow::Multimeter), nullptr);
}

// The dial and multimeter windows draw on a hidden back canvas and show the finished picture.
TEST_F(PropertiesWindowsTest, DrawingsGoThroughTheHiddenBackCanvases) {
    place(Kind::Multimeter);
    place(Kind::DoubleAmmeter);
    showMultimeterWindow();
    showMeterDial("理想电流表1", "A1");
    auto* dial = static_cast<MeterDialWindow*>(host->window(InstrumentWindow::Dial1));
    auto* mm = static_cast<MultimeterWindow*>(host->window(InstrumentWindow::Multimeter));
    ASSERT_NE(dial, nullptr);
    ASSERT_NE(mm, nullptr);
    const auto redSquare = [](Canvas& canvas) {
        // Canvas colours put red in the low byte: 0x0000FF comes out as QColor(255, 0, 0).
        canvas.setPen(0x0000FF);
        canvas.setBrush(0x0000FF);
        canvas.rectangle(10, 10, 60, 60);
    };
    dial->drawBuffered(redSquare);
    mm->drawBuffered(redSquare);
    const struct {
        QWidget* window;
        const char* back;
        const char* front;
        QSize size;
    } cases[] = {{dial, "后面画板1", "前面画板1", {441, 451}},
                 {mm, "多用表底画板", "多用表面画板", {420, 612}}};
    for (const auto& c : cases) {
        auto* back = find<ImageCanvasWidget>(c.window, c.back);
        auto* front = find<ImageCanvasWidget>(c.window, c.front);
        ASSERT_NE(back, nullptr) << c.back;
        ASSERT_NE(front, nullptr) << c.front;
        EXPECT_FALSE(back->isVisible()) << c.back;
        // The back canvases are 441 by 451 for the dial and 420 by 612 for the multimeter, and
        // stay hidden.
        EXPECT_EQ(back->image().size(), c.size) << c.back;
        EXPECT_EQ(back->image().pixelColor(30, 30), QColor(255, 0, 0)) << c.back;
        EXPECT_EQ(front->image().pixelColor(30, 30), QColor(255, 0, 0)) << c.front;
    }
    // Later drawings copy only what changed, yet a front drawn on meanwhile (the multimeter's hover
    // arrows) is put right whole: the front shows the back again.
    int at = 10;
    // Each draw clears to white first, so moving the square leaves no trace at its old place on
    // the back.
    const auto square = [&at](Canvas& canvas) {
        canvas.clear(0xFFFFFF);
        canvas.setPen(0x0000FF);
        canvas.setBrush(0x0000FF);
        canvas.rectangle(at, at, at + 50, at + 50);
    };
    dial->drawBuffered(square);
    mm->drawBuffered(square);
    for (const auto& c : cases)
        QPainter(&find<ImageCanvasWidget>(c.window, c.front)->image()).fillRect(150, 150, 20, 20, Qt::blue);
    at = 40;
    dial->drawBuffered(square);
    mm->drawBuffered(square);
    for (const auto& c : cases) {
        const QImage& back = find<ImageCanvasWidget>(c.window, c.back)->image();
        const QImage& front = find<ImageCanvasWidget>(c.window, c.front)->image();
        EXPECT_EQ(back.pixelColor(20, 20), QColor(255, 255, 255)) << c.back;
        EXPECT_EQ(back.pixelColor(80, 80), QColor(255, 0, 0)) << c.back;
        // The front may be smaller than the back, so it is compared with the back's matching
        // top-left part.
        EXPECT_EQ(front, back.copy(front.rect())) << c.front;
    }
}

// The host reports each instrument window's canvas through canvasRegistered. A window registers a
// draw function when it opens and an empty one when it closes, whether by its close box or through
// closeAllInstrumentWindows.
TEST_F(PropertiesWindowsTest, WindowCanvasesAreRegisteredWhileOpen) {
    std::map<InstrumentWindow, bool> registered;
    host->canvasRegistered = [&](InstrumentWindow which, QtPropertiesHost::BufferedDraw draw) {
        // True for a draw function, false for an empty one.
        registered[which] = static_cast<bool>(draw);
    };
    place(Kind::Multimeter);
    place(Kind::DoubleAmmeter);
    showMultimeterWindow();
    showMeterDial("理想电流表1", "A1");
    EXPECT_TRUE(registered[InstrumentWindow::Multimeter]);
    EXPECT_TRUE(registered[InstrumentWindow::Dial1]);
    host->window(InstrumentWindow::Dial1)->close(); // by its close box
    QApplication::processEvents();
    EXPECT_FALSE(registered[InstrumentWindow::Dial1]);
    EXPECT_EQ(g_dialWindow1Open, 0);

    // Opens the resistance box window too, so closeAllInstrumentWindows has three windows to
    // close.
    refreshSettingsPanel(1, place(Kind::ResistanceBox));
    press("电阻值编辑框");
    closeAllInstrumentWindows();
    QApplication::processEvents();
    EXPECT_FALSE(registered[InstrumentWindow::Multimeter]);
    EXPECT_EQ(g_multimeterWindowOpen, 0);
    EXPECT_EQ(g_resBoxWindowOpen, 0);
    for (auto which : {InstrumentWindow::ResistanceBox, InstrumentWindow::Dial1, InstrumentWindow::Dial2,
                       InstrumentWindow::Multimeter})
        EXPECT_EQ(host->window(which), nullptr);
}

// A click on the table raises the maximised main window; the instruments must stay visible above it.
TEST_F(PropertiesWindowsTest, InstrumentWindowsStayAboveTheMainWindow) {
    place(Kind::Multimeter);
    place(Kind::DoubleAmmeter);
    place(Kind::DoubleVoltmeter);
    refreshSettingsPanel(1, place(Kind::ResistanceBox));
    showMultimeterWindow();
    showMeterDial("理想电流表1", "A1");
    showMeterDial("理想电压表1", "V1");
    press("电阻值编辑框");
    for (auto which : {InstrumentWindow::ResistanceBox, InstrumentWindow::Dial1, InstrumentWindow::Dial2,
                       InstrumentWindow::Multimeter}) {
        QWidget* w = host->window(which);
        ASSERT_NE(w, nullptr);
        // A Qt::Tool window with the main window as parent is kept above that parent by Qt.
        EXPECT_EQ(w->windowType(), Qt::Tool);
        EXPECT_EQ(w->parentWidget(), &window);
    }
    // Closed here so no instrument window outlives the host in the teardown.
    closeAllInstrumentWindows();
    QApplication::processEvents();
}
