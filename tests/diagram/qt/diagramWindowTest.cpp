// The diagram window: opened once, rebuilt while open, closed (after its handler) when a build
// gives up, laid out by its size, and its picture saved as BMP.
#include "diagram/qt/diagramWindow.h"

#include "diagram/common/diagramState.h"
#include "diagram/common/threeTerminalClass.h"
#include "model/globals.h"
#include "platform/qt/pictureTables.h"
#include "support/fakeServices.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void settle() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A lone power supply, with no parts wired to it, is enough for the build to open the window.
void addSupply() {
    ComponentRecord supply;
    supply.id = "电源1";
    supply.kind = Kind::PowerSupply;
    g_components.append(supply);
}

// The model is reset before and after each test; TearDown closes any window still open and settles
// first, so its deferred deletion happens before the reset.
struct DiagramWindowTest : ::testing::Test {
    FakeServices fake;
    void SetUp() override { resetModel(); }
    void TearDown() override {
        if (QWidget* w = diagramWindow()) w->close();
        settle();
        resetModel();
    }
};

} // namespace

TEST_F(DiagramWindowTest, WithoutSupplyTheMessageShowsAndNoWindowRemains) {
    // Two attempts show that a refused build shows its message each time and never leaves a window
    // or a loaded picture table.
    for (int attempt = 0; attempt < 2; ++attempt) {
        showSimplifiedDiagram(1, nullptr);
        settle();
        EXPECT_EQ(diagramWindow(), nullptr);
        EXPECT_EQ(g_diagramShown, 0);
    }
    ASSERT_EQ(fake.messages.shown.size(), 2u);
    EXPECT_EQ(fake.messages.shown[1].text, "没有元件与电源相连，与电源相连的电路，程序才画出电路图。");
    EXPECT_EQ(pictureTableSize("diagram"), 0);
}

TEST_F(DiagramWindowTest, OpensOnceRebuildsAndFollowsItsSize) {
    addSupply();
    showSimplifiedDiagram(1, nullptr);
    settle();
    QWidget* window = diagramWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(g_diagramShown, 1);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("实物图生成简化电路图"));
    // Opening the window loads all 59 symbols into the diagram picture table.
    EXPECT_EQ(pictureTableSize("diagram"), 59);
    EXPECT_FALSE(g_diagramImage.isNull());

    showSimplifiedDiagram(1, nullptr);
    settle();
    EXPECT_EQ(diagramWindow(), window) << "an open window is rebuilt, not opened twice";

    auto* combo = window->findChild<QComboBox*>(QStringLiteral("电源方向组合框"));
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    // The polarity global follows the activated signal at once, without settling.
    EXPECT_EQ(g_powerPolarity, 1);

    window->resize(600, 500);
    settle();
    auto* refresh = window->findChild<QPushButton*>(QStringLiteral("刷新按钮"));
    auto* save = window->findChild<QPushButton*>(QStringLiteral("保存按钮"));
    QWidget* canvas = window->findChild<QWidget*>(QStringLiteral("电路图画板"));
    ASSERT_TRUE(refresh && save && canvas);
    // At 600 x 500 both buttons sit at y 435, the save button 82 pixels right of refresh, and the
    // canvas measures 585 x 423.
    EXPECT_EQ(refresh->geometry().topLeft(), QPoint(421, 435));
    EXPECT_EQ(save->geometry().topLeft(), QPoint(503, 435));
    EXPECT_EQ(canvas->size(), QSize(585, 423));

    // A rebuild that gives up closes the window, after the click has been handled.
    resetModel();
    // With the supply gone, the rebuild refuses; right after the click the window still exists,
    // and it is closed only once events settle.
    QTest::mouseClick(refresh, Qt::LeftButton);
    EXPECT_NE(diagramWindow(), nullptr);
    settle();
    EXPECT_EQ(diagramWindow(), nullptr);
    EXPECT_EQ(g_diagramShown, 0);
    EXPECT_TRUE(g_diagramImage.isNull());
    EXPECT_EQ(pictureTableSize("diagram"), 0);
}

TEST_F(DiagramWindowTest, SaveWritesTheCanvasAsBmpAndOffersToOpenIt) {
    addSupply();
    showSimplifiedDiagram(1, nullptr);
    settle();
    ASSERT_NE(diagramWindow(), nullptr);
    QTemporaryDir dir;
    // The path has no extension; saving appends .bmp.
    std::string path = dir.filePath(QStringLiteral("图")).toStdString();
    // One queued save-dialog answer gives the path, and one queued yes accepts the offer to open
    // the file.
    fake.files.saveAnswers.push_back(path);
    fake.messages.answers.push_back(true);
    QTest::mouseClick(diagramWindow()->findChild<QPushButton*>(QStringLiteral("保存按钮")), Qt::LeftButton);
    QFile file(QString::fromStdString(path + ".bmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A BMP file begins with the bytes BM.
    EXPECT_EQ(file.read(2), QByteArray("BM"));
    ASSERT_EQ(fake.shell.opened.size(), 1u);
    EXPECT_EQ(fake.shell.opened[0], path + ".bmp");

    // Cancelled: nothing written, nothing offered.
    std::size_t asked = fake.messages.shown.size();
    // The only save answer was used by the first click; an unchanged message count shows no offer
    // to open was made.
    QTest::mouseClick(diagramWindow()->findChild<QPushButton*>(QStringLiteral("保存按钮")), Qt::LeftButton);
    EXPECT_EQ(fake.messages.shown.size(), asked);
}
