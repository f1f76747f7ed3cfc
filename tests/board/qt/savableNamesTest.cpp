// A name or an annotation never holds a character that no document could store, in either
// window, however it was entered; so both documents can always be saved.
#include "app/shellCommands.h"
#include "app/tableCanvas.h"
#include "area/edit/componentFactory.h"
#include "board/qt/boardWindowFixture.h"
#include "model/documentCommands.h"
#include "properties/qt/parameterDialog.h"
#include "properties/settingsPanel.h"
#include "support/tempDir.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

using SavableNames = BoardWindowTest;

// An input method commits the text, as a pupil's Chinese input method does.
void commitText(QWidget* edit, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(edit, &event);
}

// The name dialog, whichever window opened it, gets the text through the input method.
void answerNameDialog(const QString& text) {
    setParameterDialogRunner([text](ParameterDialog& dialog) {
        dialog.show();
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("参数编辑框"));
        edit->setFocus();
        commitText(edit, text);
        EXPECT_EQ(edit->text(), QStringLiteral("灯2"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("确定修改按钮")), Qt::LeftButton);
    });
}

TEST_F(SavableNames, NamesAndAnnotationsOfBothWindowsStaySavable) {
    // The table: a lamp renamed, an annotation typed.
    ComponentRecord lamp;
    initComponentRecord(Kind::Lamp, g_components, kFactoryTableMode, 1, 200, 200, lamp);
    g_components.append(lamp);
    g_selectedComponent = 1;
    refreshSettingsPanel(kPanelTargetTable, 1);
    answerNameDialog(QStringLiteral("灯😀2"));
    onNameEditLeftDown();
    EXPECT_EQ(g_components.at(1).label, "灯2");
    setExperimentTool(Tool::of(ToolType::Annotation));
    QTest::mouseClick(window->canvas(), Qt::LeftButton, {}, QPoint(400, 300));
    commitText(child<QTextEdit>("实物注释编辑框"), QStringLiteral("串联ñ电路"));
    setExperimentTool(Tool::select());
    ASSERT_EQ(g_annotations.count(), 1);
    EXPECT_EQ(g_annotations.at(1).text, "串联电路");

    // The board: the same.
    place(4, {9, 7});
    answerNameDialog(QStringLiteral("灯2😀"));
    QTest::mouseClick(boardChild<QLineEdit>("名称编辑框"), Qt::LeftButton);
    EXPECT_EQ(g_boardComponents.at(1).label, "灯2");
    chooseEntry(14);
    click(at({6, 10}));
    commitText(boardChild<QTextEdit>("手绘注释编辑框"), QStringLiteral("😀并联"));
    chooseTool("手绘_选择");
    ASSERT_EQ(g_boardAnnotations.count(), 1);
    EXPECT_EQ(g_boardAnnotations.at(1).text, "并联");
    setParameterDialogRunner(nullptr);

    const TempDir dir;
    EXPECT_TRUE(saveDocumentPath(DocumentKind::Experiment, dir.file("课.aie"))) << fake->messages.lastText();
    EXPECT_TRUE(saveDocumentPath(DocumentKind::Drawing, dir.file("图.aip"))) << fake->messages.lastText();
}

} // namespace
