/*
 * Tests that changing a solved lamp's rated voltage through the parameter dialog updates the model
 * and the settings panel at once. A bench builds a series circuit, it is solved, and the lamp is
 * selected. The scripted dialog runner types the new value and confirms it. TearDown removes the
 * runner before the window is destroyed.
 */
#include "mainWindowFixture.h"

#include "app/menuCommands.h"
#include "app/shellCommands.h"
#include "app/tableCanvas.h"
#include "properties/qt/parameterDialog.h"
#include "support/benchExperiments.h"

#include <QLineEdit>

namespace {

class SettingsPanelAfterSolve : public MainWindowTest {
  protected:
    // Clearing the runner before the base TearDown keeps this dialog script from reaching other
    // tests.
    void TearDown() override {
        setParameterDialogRunner(nullptr);
        MainWindowTest::TearDown();
    }
    QString box(const char* name) const { return child<QLineEdit>(name)->text(); }
    // The click lands 20 pixels inside the record's top-left corner.
    void clickOn(const ComponentRecord& c) {
        QTest::mouseClick(window->canvas(), Qt::LeftButton, {}, QPoint(c.x + 20, c.y + 20));
    }
};

} // namespace

TEST_F(SettingsPanelAfterSolve, ALampBurntByItsNewRatingShowsBurntAtOnce) {
    // A series circuit: supply, closed switch, lamp, resistor; 6 V across 20 Ω.
    Bench bench;
    // The supply comes first, so the switch and the lamp are records 2 and 3.
    bench.series({bench.add(Kind::Switch, 1), bench.add(Kind::Lamp), bench.add(Kind::Resistor)});
    solveExperiment();
    switchToSelectTool();
    clickOn(g_components.at(3));
    ASSERT_EQ(g_selectedComponent, 3);
    EXPECT_EQ(box("触点位编辑框"), QStringLiteral("正常"));

    // The lamp takes 3 V; a rating of 2 V burns it.
    setParameterDialogRunner([](ParameterDialog& dialog) {
        dialog.show();
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("参数编辑框"));
        edit->setFocus();
        edit->insert(QStringLiteral("2"));
        QTest::mouseClick(dialog.findChild<QWidget*>(QStringLiteral("确定修改按钮")), Qt::LeftButton);
    });
    QTest::mouseClick(child<QWidget>("额压编辑框"), Qt::LeftButton);
    // ASSERTs stop the test before the panel checks if the model did not take the rating and the
    // new state.
    ASSERT_EQ(g_components.at(3).d4, 2.0);
    ASSERT_EQ(g_components.at(3).state1, 5);
    EXPECT_EQ(box("触点位编辑框"), QStringLiteral("损坏"));
    EXPECT_EQ(box("额压编辑框"), QStringLiteral("2"));
}
