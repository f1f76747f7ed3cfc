/*
 * Builds the component box as absolutely placed children: a blue background and title, a paging
 * arrow label and a column of radio buttons. layoutFor asks boardBoxLayout how many buttons and
 * which page fit a canvas height, grows or shrinks the buttons, and calls refresh. refresh then
 * sets each button's icon and check from its tag plus scroll_. A press on the pager arrives
 * through the event filter and re-runs layoutFor with the stored height on the other page.
 */
#include "board/qt/boardComponentBox.h"

#include "board/edit/boardBoxLayout.h"
#include "board/model/boardState.h"
#include "board/model/boxEntries.h"
#include "board/render/boardPictureTables.h"
#include "platform/qt/pictureTables.h"

#include <QEvent>
#include <QLabel>
#include <QRadioButton>

namespace {
// The width of both the background and the widget itself.
constexpr int kBoxWidth = 87;
constexpr int kFirstButtonTop = 28;
// Button n's top is 28 + 24×(n−1), so button 3 sits at 76.
constexpr int kButtonPitch = 24;
// The box's blue, 0xC08000 as the board stores colours.
const char* kBackground = "background: rgb(0, 128, 192);";
// The zero-size indicator hides the radio circle, leaving only the icon; the border colour marks
// hover and the checked entry.
const char* kButtonStyle = "QRadioButton { background: white; border: 2px solid white; }"
                           "QRadioButton:hover { border: 2px solid #9fd3f0; }"
                           "QRadioButton:checked { border: 2px solid #ff9c00; }"
                           "QRadioButton::indicator { width: 0px; height: 0px; border: none; image: none; }";
} // namespace

BoardComponentBox::BoardComponentBox(QWidget* parent) : QWidget(parent) {
    background_ = new QLabel(this);
    background_->setObjectName(QStringLiteral("元件箱底标签"));
    background_->setStyleSheet(QString::fromLatin1(kBackground));
    title_ = new QLabel(QStringLiteral("元件箱"), this);
    title_->setObjectName(QStringLiteral("元件箱顶标签"));
    title_->setStyleSheet(QString::fromLatin1(kBackground) +
                          QStringLiteral("color: white; font-weight: bold;"));
    title_->setGeometry(4, 1, 58, 24);
    title_->setIndent(4);
    pager_ = new QLabel(this);
    pager_->setObjectName(QStringLiteral("手绘上下标签"));
    pager_->setGeometry(62, 2, kBoardPagingArrowWidth, kBoardPagingArrowHeight);
    pager_->setCursor(Qt::PointingHandCursor);
    pager_->installEventFilter(this);
    // One checked button to start with; layoutFor adds the others.
    buttons_.push_back(makeButton(1));
    buttons_.front()->setChecked(true);
    showPagerArrow();
}

QRadioButton* BoardComponentBox::makeButton(int tag) {
    auto* b = new QRadioButton(this);
    b->setObjectName(QStringLiteral("手绘父按钮"));
    b->setProperty("tag", tag);
    // Not auto-exclusive, so a click leaves the other buttons' checks alone; refresh sets every
    // check from the current tool.
    b->setAutoExclusive(false);
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(QString::fromLatin1(kButtonStyle));
    b->setIconSize(QSize(kBoardBoxIconWidth, kBoardBoxIconHeight));
    b->setGeometry(5, kFirstButtonTop + kButtonPitch * (tag - 1), 77, kButtonPitch);
    connect(b, &QRadioButton::clicked, this, [this, tag] {
        // The entry is computed at click time from the current scroll_, so the same button picks a
        // different entry on the other page.
        if (onChoose) onChoose(tag + scroll_);
    });
    b->show();
    return b;
}

QRadioButton* BoardComponentBox::button(int tag) const {
    if (tag < 1 || tag > buttonCount()) return nullptr;
    return buttons_[static_cast<std::size_t>(tag - 1)];
}

void BoardComponentBox::layoutFor(int canvasHeight) {
    canvasHeight_ = canvasHeight;
    const BoardBoxLayout box = boardBoxLayout(canvasHeight, pagedDown_);
    // The first button stays: the others are its copies.
    while (buttonCount() > box.buttons) {
        // Buttons are removed from the back, so the tags left stay 1..n and keep their positions.
        delete buttons_.back();
        buttons_.pop_back();
    }
    while (buttonCount() < box.buttons)
        buttons_.push_back(makeButton(buttonCount() + 1));
    // The stored page and scroll come from the layout's answer, not from the request passed in.
    pagedDown_ = box.pagedDown;
    scroll_ = box.scroll;
    pager_->setVisible(box.pagerShown);
    showPagerArrow();
    background_->setGeometry(0, 0, kBoxWidth, box.backgroundHeight);
    resize(kBoxWidth, box.backgroundHeight);
    refresh();
}

int BoardComponentBox::refresh() {
    const int tool = boardBoxEntryOfTool(g_boardTool);
    for (int tag = 1; tag <= buttonCount(); ++tag) {
        QRadioButton* b = button(tag);
        // For example, tag 2 with scroll_ 10 shows entry 12.
        const int entry = tag + scroll_;
        b->setIcon(QPixmap::fromImage(pictureFromTable(std::string(kBoardBoxIconTable), entry)));
        // Only the button showing the current tool's entry is checked; none is when that entry is
        // on the other page.
        b->setChecked(entry == tool);
    }
    return buttonCount();
}

void BoardComponentBox::turnPage() {
    // Asks for the lower page when at scroll 0 and for the upper one otherwise; layoutFor then
    // settles the scroll.
    pagedDown_ = scroll_ == 0;
    layoutFor(canvasHeight_);
}

void BoardComponentBox::showPagerArrow() {
    // The arrow points up while paged down, and down otherwise.
    pager_->setPixmap(QPixmap::fromImage(pictureFromTable(std::string(kBoardPagingArrowTable),
                                                          pagedDown_ ? kBoardPagingUp : kBoardPagingDown)));
}

bool BoardComponentBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pager_ && event->type() == QEvent::MouseButtonPress) {
        // The callback runs before the page turns, and returning true keeps the press from going
        // on to the label.
        if (onPagerPress) onPagerPress();
        turnPage();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
