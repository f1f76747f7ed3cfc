/*
 * Builds and runs the modal About window: a bold title, a wrapped description and an OK button
 * stacked in a vertical layout. onMenuAbout first commits any annotation being typed on the
 * canvas, then parents the dialog to the registered main window, if there is one.
 */
#include "app/aboutDialog.h"

#include "app/experimentWidgets.h"
#include "app/menuCommands.h"
#include "app/shellCommands.h"
#include "app/windowFrames.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

void showAboutDialog(QWidget* parent) {
    // The dialog lives on the stack and exec() blocks until OK, so the labels, layout and buttons,
    // all children of it, are freed when the function returns.
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("关于窗口"));
    dialog.setWindowTitle(QStringLiteral("关于Varistell"));
    dialog.setModal(true);
    auto* layout = new QVBoxLayout(&dialog);
    auto* title = new QLabel(QStringLiteral("Varistell V5.5"), &dialog);
    title->setStyleSheet(QStringLiteral("font-size: 20pt; font-weight: bold; color: #005a8c;"));
    title->setAlignment(Qt::AlignCenter);
    auto* text = new QLabel(QStringLiteral("虚拟电学实验室\n\n"
                                           "在实验桌上摆放电源、开关、电灯、电表等仿真器材，用导线连接，"
                                           "电路立即工作：电灯发光、电铃发声、电动机转动、电表指针偏转。\n"
                                           "还可手绘电路图，并由实物电路或手绘电路自动生成简化电路图。\n\n"
                                           "供中学物理电学教学使用。"),
                            &dialog);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(title);
    // Stretch factor 1 gives the description all spare height, so the title and buttons keep their
    // natural size.
    layout->addWidget(text, 1);
    layout->addWidget(buttons);
    dialog.resize(designedClientWidth(400), designedClientHeight(300));
    dialog.exec();
}

void onMenuAbout() {
    commitExperimentAnnotation();
    const ExperimentWidgets* w = experimentWidgets();
    // With no main window registered the parent is null, and the dialog becomes a top-level window
    // of its own.
    showAboutDialog(w ? w->window : nullptr);
}
