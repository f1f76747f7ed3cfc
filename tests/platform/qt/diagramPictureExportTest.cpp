/*
 * Saves a 40 by 30 picture twice through faked file, message and shell services. A name without an
 * extension is saved as a lowercase .bmp of the picture's size and handed to the shell. When the
 * shell fails, a second message quotes the saved path.
 */
#include "platform/qt/pictureExport.h"
#include "support/fakeServices.h"
#include "support/tempDir.h"

#include <QImage>

#include <gtest/gtest.h>

TEST(DiagramPictureExport, SavedThenOpenedOrToldWhereItIs) {
    FakeServices fake;
    TempDir dir;
    const QImage picture(40, 30, QImage::Format_RGB32);
    // The second name already ends in .BMP, and the failure message later quotes it exactly as
    // typed.
    fake.files.saveAnswers = {dir.file("图一"), dir.file("图二.BMP")};
    // Both answers say yes to the question whether to view the saved picture.
    fake.messages.answers = {true, true};
    ASSERT_TRUE(saveCanvasPicture(3, picture));
    EXPECT_EQ(fake.shell.opened, std::vector<std::string>{dir.file("图一.bmp")});
    EXPECT_EQ(QImage(QString::fromStdString(dir.file("图一.bmp"))).size(), QSize(40, 30));

    fake.shell.succeed = false;
    fake.messages.shown.clear();
    ASSERT_TRUE(saveCanvasPicture(3, picture));
    ASSERT_EQ(fake.messages.shown.size(), 2u);
    EXPECT_EQ(fake.messages.shown[0].text, "成功保存简化电路图，是否查看？");
    EXPECT_NE(fake.messages.shown[1].text.find("“" + dir.file("图二.BMP") + "”"), std::string::npos)
        << fake.messages.shown[1].text;
}
