#include "app/shellCommands.h"
#include "app/userManualFile.h"
#include "support/fakeServices.h"
#include "support/tempDir.h"

#include <QFile>
#include <gtest/gtest.h>

#include <filesystem>

namespace {
QByteArray readAll(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(UserManual, WrittenWhenMissingOrDifferentAndKeptWhenEqual) {
    TempDir program, data;
    const std::string path = userManualPath(program.path().string(), data.path().string());
    ASSERT_EQ(path, program.file(std::string(kUserManualFileName)));
    QByteArray written = readAll(path);
    EXPECT_TRUE(written.contains("使用帮助"));

    // An edited copy is put back; an equal one is left alone (its time stamp stays).
    {
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("changed");
    }
    EXPECT_EQ(userManualPath(program.path().string(), data.path().string()), path);
    EXPECT_EQ(readAll(path), written);
    auto stamp = std::filesystem::last_write_time(path);
    EXPECT_EQ(userManualPath(program.path().string(), data.path().string()), path);
    EXPECT_EQ(std::filesystem::last_write_time(path), stamp);
}

TEST(UserManual, GoesToTheDataFolderWhenTheProgramFolderCannotTakeIt) {
    TempDir program, data;
    // A "folder" that is really a file takes no file, whoever runs the test.
    const std::string notAFolder = program.file("program");
    QFile(QString::fromStdString(notAFolder)).open(QIODevice::WriteOnly);
    const std::string path = userManualPath(notAFolder, (data.path() / "sub").string());
    EXPECT_EQ(path, (data.path() / "sub" / std::string(kUserManualFileName)).string());
    EXPECT_FALSE(readAll(path).isEmpty());
    EXPECT_EQ(userManualPath(notAFolder, notAFolder), "");
}

TEST(UserManual, OpensTheDocumentOrSaysWhy) {
    FakeServices fake;
    openUserManual();
    ASSERT_EQ(fake.shell.opened.size(), 1u);
    EXPECT_NE(fake.shell.opened[0].find(std::string(kUserManualFileName)), std::string::npos);
    EXPECT_TRUE(fake.messages.shown.empty());
    // No program takes it: the message says where the file is, to be opened by hand.
    fake.shell.succeed = false;
    openUserManual();
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].title, "提示：");
    EXPECT_NE(fake.messages.shown[0].text.find("“" + fake.shell.opened[0] + "”"), std::string::npos)
        << fake.messages.shown[0].text;
    EXPECT_EQ(fake.shell.opened[0].front(), '/');
}
