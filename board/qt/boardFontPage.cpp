// The annotation font page of the board's panel: bold, italic and underline as "是"/"否" labels,
// the face and the size as labels whose lists pop up under them.
#include "board/qt/boardPanel.h"

#include "platform/qt/colourBar.h"
#include "platform/qt/qtString.h"
#include "platform/qt/savableText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
const char* kValueStyle = "QLabel { background: white; border: 1px solid #a0a0a0; padding-left: 2px; }";
const char* kDropStyle = "QLabel { background: #e8e8e8; border: 1px solid #a0a0a0; }";

// Any nonzero value shows "是" and zero shows "否", so a flag of 2 also shows "是".
QString yesNo(int on) {
    return on ? QStringLiteral("是") : QStringLiteral("否");
}
} // namespace

// The list is a child of the page, not of the group box, so when toggleList shows it, it can lie
// over the widgets below its label. It stays hidden until then, and the event filter lets
// eventFilter hide it again when it loses focus.
QListWidget* BoardPanel::popUpList(const char* name, QWidget* page) {
    auto* list = new QListWidget(page);
    list->setObjectName(QString::fromUtf8(name));
    list->installEventFilter(this);
    list->hide();
    return list;
}

// Fills bold_, italic_, underline_, face_, size_, faces_, sizes_ and bars_[1], which showFont,
// showFaceName, toggleList and eventFilter use later, so it must run before any of them.
QWidget* BoardPanel::buildFontPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 4, 2, 2);
    auto* group = new QGroupBox(QStringLiteral("注释字体设置"), page);
    group->setObjectName(QStringLiteral("手绘注释分组框"));
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 6, 4, 6);
    grid->setVerticalSpacing(8);

    // One row per flag. label is the address of the member that receives the value label.
    struct Toggle {
        const char* item;
        const char* caption;
        const char* value;
        std::function<void()>* handler;
        QLabel** label;
    };
    const Toggle toggles[] = {
        {"粗体项标签", "是否粗体：", "粗体标签", &onToggleBold, &bold_},
        {"倾斜项标签", "是否倾斜：", "倾斜标签", &onToggleItalic, &italic_},
        {"下划线项标签", "是否下划线：", "下划线标签", &onToggleUnderline, &underline_}};
    int row = 0;
    for (const Toggle& t : toggles) {
        auto* handler = t.handler;
        // The lambda keeps a pointer to the member std::function, so a handler assigned after the
        // page is built is still reached; while the handler is empty, a press does nothing.
        auto call = [handler] {
            if (*handler) (*handler)();
        };
        // The caption and the value label share the same callback, so a press on either one
        // toggles the flag. The value shows "否" until showFont sets it.
        grid->addWidget(pressLabel(t.item, t.caption, group, call), row, 0);
        *t.label = pressLabel(t.value, "否", group, call);
        (*t.label)->setStyleSheet(QString::fromLatin1(kValueStyle));
        (*t.label)->setAlignment(Qt::AlignCenter);
        // After the loop, row is 3: the three toggles fill rows 0 to 2.
        grid->addWidget(*t.label, row++, 1);
    }
    faces_ = popUpList("手绘字体名列表框", page);
    sizes_ = popUpList("手绘字体大小列表框", page);
    // The size list always holds these four sizes; its pop-up height in toggleList is four
    // 18-pixel rows plus 6.
    for (const char* s : {"8", "9", "10", "11"})
        sizes_->addItem(QString::fromLatin1(s));

    // The face and the size: a box with its drop arrow, each row laid out on its own, so neither a
    // long face name nor the arrows take width from the captions above.
    auto dropRow = [&](QLabel* caption, const char* valueName, const char* dropName, QListWidget* list,
                       QLabel*& value) {
        auto* line = new QHBoxLayout;
        if (caption) line->addWidget(caption);
        // value refers to the face_ or size_ member itself, so the callbacks read the current
        // label at press time. The box and its arrow open the same list.
        value = pressLabel(valueName, "", group, [this, list, &value] { toggleList(list, value); });
        value->setStyleSheet(QString::fromLatin1(kValueStyle));
        line->addWidget(value, 1);
        QLabel* drop = pressLabel(dropName, "▼", group, [this, list, &value] { toggleList(list, value); });
        drop->setStyleSheet(QString::fromLatin1(kDropStyle));
        drop->setFixedWidth(16);
        drop->setAlignment(Qt::AlignCenter);
        line->addWidget(drop);
        // Each drop row spans both columns, so its width does not come from column 0's captions.
        grid->addLayout(line, row++, 0, 1, 2);
    };
    // The face caption sits on a row of its own (row 3); the face box follows on row 4 and the
    // size row on row 5.
    grid->addWidget(new QLabel(QStringLiteral("字体："), group), row++, 0, 1, 2);
    dropRow(nullptr, "手绘字体名标签", "手绘字体名下拉标签", faces_, face_);
    // A long face name is shortened to its box (showFaceName).
    face_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    dropRow(new QLabel(QStringLiteral("字号："), group), "手绘字体大小标签", "手绘字大小下拉标签", sizes_,
            size_);
    // Column 1 takes the spare width, so the value labels widen with the page.
    grid->setColumnStretch(1, 1);
    layout->addWidget(group);

    auto* help =
        new QLabel(QStringLiteral("选中注释工具后单击绘图区即可输入文字；字体设置作用于正在输入及以后输入"
                                  "的注释，颜色点击下方彩条选择。"),
                   page);
    help->setWordWrap(true);
    layout->addWidget(help);
    layout->addStretch();
    // This is page 1's bar, the one colourBar(1) returns.
    bars_[1] = makeColourBar("手绘注释彩条框", page);
    layout->addWidget(bars_[1]);

    // The face text goes to onFaceChosen as a std::string. The size item's text is parsed as an
    // int, so "10" gives 10.
    connect(faces_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (onFaceChosen) onFaceChosen(fromQ(item->text()));
    });
    connect(sizes_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (onSizeChosen) onSizeChosen(item->text().toInt());
    });
    return page;
}

// A press while the list is shown hides it; otherwise the list is placed and shown.
void BoardPanel::toggleList(QListWidget* list, QLabel* under) {
    list->setFocus();
    if (list->isVisible()) {
        list->hide();
        return;
    }
    // Under its label, a little to the left, over whatever the page shows there.
    const QPoint at = under->mapTo(list->parentWidget(), QPoint(-10, 20));
    // The size list is 78 pixels high (4 × 18 + 6); the face list is 200.
    const int height = list == sizes_ ? 4 * 18 + 6 : 200;
    // The width is the label's width plus 16, but never under 110: a 150-pixel label gives 166, a
    // 60-pixel one gives 110.
    list->setGeometry(std::max(0, at.x()), at.y(), std::max(under->width() + 16, 110), height);
    list->show();
    // Raising it keeps it above sibling widgets that were added to the page later.
    list->raise();
    // With focus on the list, a click elsewhere sends it FocusOut, and eventFilter then hides it.
    list->setFocus();
}

void BoardPanel::hideFontLists() {
    faces_->hide();
    sizes_->hide();
}

// Replaces every item. showFont selects the face among these items, so filling the list first lets
// the face be found.
void BoardPanel::fillFontList() {
    faces_->clear();
    faces_->addItems(savableFontFamilies());
}

void BoardPanel::showFaceName() {
    // The width is the label's contents width clamped to 0; eventFilter calls this again whenever
    // the box resizes.
    const QString elided = face_->fontMetrics().elidedText(faceName_, Qt::ElideRight,
                                                           std::max(0, face_->contentsRect().width()));
    face_->setText(elided);
    // The full name appears as a tooltip only when it had to be shortened; otherwise the tooltip
    // is cleared.
    face_->setToolTip(elided == faceName_ ? QString() : faceName_);
}

void BoardPanel::showFont(const FontRecord& font) {
    bold_->setText(yesNo(font.bold));
    italic_->setText(yesNo(font.italic));
    underline_->setText(yesNo(font.underline));
    // The full name is kept in faceName_ so that a later resize can shorten it again.
    faceName_ = toQ(font.face);
    showFaceName();
    size_->setText(QString::number(font.size));
    const auto found = faces_->findItems(toQ(font.face), Qt::MatchExactly);
    // If no item matches the face exactly, the current selection is left as it was.
    if (!found.isEmpty()) faces_->setCurrentItem(found.back());
}
