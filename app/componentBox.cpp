/*
 * Lays out the component box as a title strip, a column of button rows and, when the entries
 * outnumber the rows, a pager label that flips between the first and last page. relayout() runs on
 * each resize and pager press: boxPaging decides the button count and offset, buttons are created
 * or deleted to match, and refresh() sets each button's caption, icon and check from entryOfTag. A
 * click only calls onChoose; the check follows when showTool() gets the new tool.
 */
#include "app/componentBox.h"

#include "app/boxIcons.h"
#include "model/kinds.h"
#include "platform/qt/qtString.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>

namespace {
constexpr int kTitleHeight = 24;
constexpr int kPagerHeight = 22;

const char* kButtonStyle = "QRadioButton { color: white; padding-left: 3px; border-radius: 3px; }"
                           "QRadioButton:hover { background: #2a99d8; }"
                           "QRadioButton:checked { background: #ffd24d; color: black; }"
                           "QRadioButton::indicator { width: 0px; height: 0px; border: none; image: none; }";
} // namespace

BoxPaging boxPaging(int availableHeight, int entries, bool pagedDown) {
    BoxPaging p;
    // Integer division drops a partial row: 100 pixels of 24-pixel rows fit 4 buttons.
    int fit = availableHeight / kBoxButtonHeight;
    if (fit >= entries) {
        p.buttons = entries;
        return p;
    }
    // The pager takes a row of its own.
    p.buttons = std::max(1, (availableHeight - kPagerHeight) / kBoxButtonHeight);
    p.pagerShown = true;
    p.offset = pagedDown ? entries - p.buttons : 0;
    return p;
}

ComponentBox::ComponentBox(QWidget* parent) : QWidget(parent) {
    background_ = new QLabel(this);
    background_->setObjectName(QStringLiteral("元件箱底标签"));
    background_->setAutoFillBackground(true);
    background_->setStyleSheet(QStringLiteral("background: #0080c0; border-radius: 4px;"));
    title_ = new QLabel(QStringLiteral("元件箱"), this);
    title_->setObjectName(QStringLiteral("元件箱顶标签"));
    title_->setAlignment(Qt::AlignCenter);
    title_->setStyleSheet(QStringLiteral("background: #0080c0; color: white; font-weight: bold;"));
    pager_ = new QLabel(this);
    pager_->setObjectName(QStringLiteral("实物上下标签"));
    pager_->setAlignment(Qt::AlignCenter);
    pager_->setStyleSheet(QStringLiteral("background: #005a8c; color: white; border-radius: 3px;"));
    pager_->setCursor(Qt::PointingHandCursor);
    pager_->installEventFilter(this);
    pager_->hide();
    setMinimumWidth(112);
}

std::optional<Tool> ComponentBox::entryOfTag(int tag) const {
    const auto entries = experimentBoxEntries();
    int entry = tag + offset_;
    // Tags are 1-based, so a valid entry runs from 1 to the entry count; anything outside gives no
    // entry.
    if (entry < 1 || entry > static_cast<int>(entries.size())) return std::nullopt;
    return entries[static_cast<std::size_t>(entry - 1)];
}

void ComponentBox::showTool(Tool tool) {
    tool_ = tool;
    refresh();
}

void ComponentBox::resizeEvent(QResizeEvent*) {
    relayout();
}

bool ComponentBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pager_ && event->type() == QEvent::MouseButtonPress) {
        // Each pager press flips between the first and the last page; there are only these two.
        pagedDown_ = !pagedDown_;
        relayout();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ComponentBox::relayout() {
    const int entries = static_cast<int>(experimentBoxEntries().size());
    int w = width();
    title_->setGeometry(0, 0, w, kTitleHeight);
    // The 6 pixels are the 3-pixel margins above the first button and below the last row.
    BoxPaging paging = boxPaging(height() - kTitleHeight - 6, entries, pagedDown_);
    offset_ = paging.offset;
    // Once everything fits again, the paged-down flag is dropped, so a later shrink starts on the
    // first page.
    if (!paging.pagerShown) pagedDown_ = false;
    // Clones are made and dropped so that exactly the buttons that fit exist.
    while (static_cast<int>(buttons_.size()) > paging.buttons) {
        delete buttons_.back();
        buttons_.pop_back();
    }
    while (static_cast<int>(buttons_.size()) < paging.buttons) {
        auto* b = new QRadioButton(this);
        b->setObjectName(QStringLiteral("实物父按钮"));
        int tag = static_cast<int>(buttons_.size()) + 1;
        b->setProperty("tag", tag);
        // Exclusivity is off because refresh() sets every check itself; a tool whose entry is on
        // the other page leaves no button checked.
        b->setAutoExclusive(false);
        b->setFocusPolicy(Qt::NoFocus);
        b->setStyleSheet(QString::fromLatin1(kButtonStyle));
        b->setIconSize(QSize(kBoxIconWidth, kBoxIconHeight));
        connect(b, &QRadioButton::clicked, this, [this, tag] {
            // The tag is captured, not the entry, so a click resolves through the offset in force
            // when it happens.
            if (auto entry = entryOfTag(tag); entry && onChoose) onChoose(*entry);
        });
        buttons_.push_back(b);
        // Buttons made by later relayouts are handed out too, so each of them is watched.
        if (onControlCreated) onControlCreated(b);
        b->show();
    }
    int y = kTitleHeight + 3;
    for (auto* b : buttons_) {
        b->setGeometry(3, y, w - 6, kBoxButtonHeight - 1);
        y += kBoxButtonHeight;
    }
    pager_->setVisible(paging.pagerShown);
    pager_->setText(pagedDown_ ? QStringLiteral("▲ 上一页") : QStringLiteral("▼ 下一页"));
    pager_->setGeometry(3, y, w - 6, kPagerHeight - 2);
    background_->setGeometry(0, 0, w, y + (paging.pagerShown ? kPagerHeight : 0) + 3);
    // Lowering keeps the background beneath the title, the pager and every button created after
    // it.
    background_->lower();
    refresh();
}

void ComponentBox::refresh() {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const std::optional<Tool> entry = entryOfTag(static_cast<int>(i) + 1);
        QRadioButton* b = buttons_[i];
        b->setText(entry ? toQ(boxEntryCaption(*entry)) : QString());
        b->setIcon(entry ? boxEntryIcon(*entry) : QIcon());
        // An empty optional never equals tool_, so rows without an entry stay unchecked.
        b->setChecked(entry == tool_);
    }
}
