/*
 * Tests the Qt services against the real toolkit. Settings are checked by reading them back
 * through a fresh store on the same INI file. Message boxes and file dialogs are built by the
 * factory functions and inspected before they are shown. The other tests cover the random source,
 * the bell without an audio device, service installation, and the desktop opener, which is
 * replaced by a script found first on PATH.
 */
#include "platform/qt/qtServices.h"
#include "platform/qt/qtDialogs.h"
#include "platform/qt/qtSettingsStore.h"
#include "platform/qt/qtSound.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

TEST(QtSettingsStore, WritesAreReadBackByTheNextStart) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("quintarox.ini"));
    {
        // The braces destroy the first store before the second is made, so the reads go through
        // the file and not through one object's memory.
        QtSettingsStore store(ini);
        // A key never written reads as no value, not as an empty text.
        EXPECT_FALSE(store.read("V5.5DXCX").has_value());
        EXPECT_TRUE(store.write("V5.5DXCX", "3"));
        EXPECT_TRUE(store.write("V5.5XSSHM", ""));
        EXPECT_TRUE(store.write("V5.5WDMM", "实验室/密码"));
    }
    QtSettingsStore again(ini);
    EXPECT_EQ(again.read("V5.5DXCX"), "3");
    EXPECT_EQ(again.read("V5.5XSSHM"), ""); // an empty text is a value, not a missing one
    EXPECT_EQ(again.read("V5.5WDMM"), "实验室/密码");
    EXPECT_FALSE(again.read("SHJLX").has_value());
}

TEST(QtSettingsStore, AFailedWriteIsReported) {
    QTemporaryDir dir;
    // A file where the store's folder should be: the INI file cannot be created, not even by root.
    QFile blocker(dir.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The parent of this path is a plain file, so no folder can be created there and the write
    // must return false.
    QtSettingsStore store(dir.filePath(QStringLiteral("blocked/quintarox.ini")));
    EXPECT_FALSE(store.write("V5.5DXCX", "2"));
}

TEST(QtSettingsStore, TheProgramsStoreBelongsToTheUser) {
    QtSettingsStore store;
    const QString file = store.fileName();
    // With no file given, the store sits in a folder under the user's generic configuration
    // location.
    EXPECT_TRUE(file.endsWith(QStringLiteral("/Quorbane/quintarox.ini"))) << file.toStdString();
    EXPECT_TRUE(
        file.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/"))
        << file.toStdString();
}

TEST(QtDialogs, MessageBoxesShowTitleTextIconButtonsAndDefault) {
    struct Case {
        MessageIcon icon;
        MessageButtons buttons;
        QMessageBox::Icon qtIcon;
        QMessageBox::StandardButtons qtButtons;
        // NoButton marks cases whose default button is not checked.
        QMessageBox::StandardButton preset; // NoButton: none set
    };
    const Case cases[] = {
        {MessageIcon::None, MessageButtons::Ok, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::NoButton},
        {MessageIcon::Information, MessageButtons::Ok, QMessageBox::Information, QMessageBox::Ok,
         QMessageBox::NoButton},
        {MessageIcon::Question, MessageButtons::YesNo, QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes},
        {MessageIcon::Question, MessageButtons::NoYes, QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
        {MessageIcon::Question, MessageButtons::YesNoCancel, QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes},
    };
    // Every case uses the same title and the same two-line text, so only the icon, the buttons and
    // the default vary.
    for (const Case& c : cases) {
        auto box = makeMessageBox("提示：", "第一行\r\n第二行", c.icon, c.buttons, nullptr);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("提示："));
        // The Windows line break \r\n in the text reaches the box as a single \n.
        EXPECT_EQ(box->text(), QStringLiteral("第一行\n第二行"));
        EXPECT_EQ(box->icon(), c.qtIcon);
        EXPECT_EQ(box->standardButtons(), c.qtButtons);
        // The Yes/No and No/Yes cases have the same two buttons and differ only in which one is
        // the default.
        if (c.preset != QMessageBox::NoButton) {
            EXPECT_EQ(box->defaultButton(), box->button(c.preset));
        }
    }
    // Closing the three-button box is Cancel, never a silent No.
    auto box = makeMessageBox("提示：", "当前实验已修改，是否保存？", MessageIcon::Question,
                              MessageButtons::YesNoCancel, nullptr);
    // Escape or closing the window maps to the Cancel button.
    EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Cancel));
}

TEST(QtDialogs, SaveDialogAddsTheExtensionAndAsksBeforeOverwriting) {
    auto save = makeFileDialog(true, "保存实验文件：", "*.aie", nullptr);
    EXPECT_EQ(save->windowTitle(), QStringLiteral("保存实验文件："));
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    // The suffix is the filter with its "*." removed, so a name typed without an extension still
    // gets .aie.
    EXPECT_EQ(save->defaultSuffix(), QStringLiteral("aie"));
    // The overwrite confirmation is left on.
    EXPECT_FALSE(save->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(save->nameFilters(), QStringList{QStringLiteral("*.aie")});

    // Saving a document again: its folder, its name filled in.
    const QString folder = QDir::tempPath();
    auto again = makeFileDialog(true, "保存手绘文件：", "*.aip", nullptr, folder, QStringLiteral("课.aip"));
    // The optional folder and file name arguments preset both the directory and the selected file.
    EXPECT_EQ(again->directory().absolutePath(), QDir(folder).absolutePath());
    EXPECT_EQ(again->selectedFiles(), QStringList{QDir(folder).absoluteFilePath(QStringLiteral("课.aip"))});

    auto open = makeFileDialog(false, "打开手绘文件：", "*.aip", nullptr);
    EXPECT_EQ(open->windowTitle(), QStringLiteral("打开手绘文件："));
    EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
    // An open dialog accepts only a file that already exists.
    EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(open->nameFilters(), QStringList{QStringLiteral("*.aip")});
}

TEST(QtServices, RandomIntegersCoverTheInclusiveRange) {
    QtRandom random;
    std::set<int> seen;
    // With 400 draws from 8 values, the chance that some value never appears is about 8 ×
    // (7/8)^400, below 1e-22, so the size check below does not fail by chance.
    for (int i = 0; i < 400; ++i) {
        const int v = random.between(1, 8);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 8);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(random.between(5, 5), 5);
    // Reversed bounds are still accepted and give a value between the two bounds.
    const int swapped = random.between(3, 1);
    EXPECT_TRUE(swapped >= 1 && swapped <= 3);
}

TEST(QtServices, TheBellFailsQuietlyWithoutAnAudioDevice) {
    QtSound sound;
    // Starting twice and stopping twice must neither fail nor crash, even with no sound output
    // present.
    sound.startBellLoop();
    sound.startBellLoop();
    EXPECT_TRUE(sound.ready());
    sound.stopBell();
    sound.stopBell();
}

TEST(QtServices, InstallingPutsTheQtServicesInPlace) {
    // The services in place are saved first and put back at the end, so later tests keep their own
    // services.
    const Services previous = services();
    installQtServices();
    EXPECT_NE(dynamic_cast<QtSettingsStore*>(services().settings), nullptr);
    EXPECT_NE(dynamic_cast<QtMessageBoxes*>(services().messages), nullptr);
    EXPECT_NE(dynamic_cast<QtFileDialogs*>(services().files), nullptr);
    EXPECT_NE(dynamic_cast<QtSound*>(services().sound), nullptr);
    installServices(previous);
}

TEST(QtServices, TheShellSaysWhenNoProgramOpenedTheFile) {
    // A stand-in for the desktop's opener, found first on the path.
    QTemporaryDir bin;
    const QByteArray path = qgetenv("PATH");
    // The temporary folder goes before the old PATH, so this script is found as xdg-open in place
    // of any installed one.
    qputenv("PATH", bin.path().toUtf8() + ":" + path);
    struct Case {
        const char* script;
        bool opened;
    };
    for (const Case& c : {Case{"exit 0", true}, Case{"exit 3", false}, Case{"exit 4", false},
                          Case{"sleep 4", true}}) { // still running: the viewer runs in its foreground
        QFile opener(bin.filePath(QStringLiteral("xdg-open")));
        // Truncate lets each case overwrite the previous case's script, and the owner execute bit
        // makes it runnable.
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly | QIODevice::Truncate));
        opener.write(QByteArray("#!/bin/sh\n") + c.script + "\n");
        opener.close();
        opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Exit code 0 counts as opened and other exit codes count as not opened. A script still
        // running when the check is made also counts as opened.
        EXPECT_EQ(QtShell().openPath("/tmp/图.bmp"), c.opened) << c.script;
    }
    // The original PATH is put back so that later tests find the real programs.
    qputenv("PATH", path);
}
