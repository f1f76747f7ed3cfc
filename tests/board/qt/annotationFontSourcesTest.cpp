// The annotation font starts as the hint box's: on a desktop with big fonts it is held to the
// largest size a document holds, so the first annotation a teacher writes can be saved.
#include "board/qt/boardWindowFixture.h"
#include "model/documentLimits.h"
#include "platform/qt/annotationEditBox.h"
#include "platform/qt/hintBox.h"

#include <QComboBox>
#include <QLabel>

namespace {

class BigDesktopFont : public BoardWindowTest {
  protected:
    void SetUp() override {
        QFont big = usual_;
        big.setPointSize(72);
        QApplication::setFont(big);
        BoardWindowTest::SetUp();
    }
    void TearDown() override {
        BoardWindowTest::TearDown();
        QApplication::setFont(usual_);
    }
    const QFont usual_ = QApplication::font();
};

TEST_F(BigDesktopFont, BothWindowsStartTheAnnotationFontAtTheLargestSizeADocumentHolds) {
    ASSERT_EQ(window->hintBox()->font().pointSize(), 72);
    EXPECT_EQ(g_defaultFont.size, kMaxFontSize);
    EXPECT_EQ(child<QComboBox>("字体大小列表框")->currentText(), QString::number(kMaxFontSize));
    EXPECT_EQ(board->annotationBox()->font().size, kMaxFontSize);
    EXPECT_EQ(boardChild<QLabel>("手绘字体大小标签")->text(), QString::number(kMaxFontSize));
}

} // namespace
