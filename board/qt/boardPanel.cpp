/*
 * Builds the board's side panel as a tab widget of three pages and routes input to the panel's
 * std::function callbacks, each called only when it is set. Presses do not go through signals.
 * onPress installs the panel as event filter on a widget and records a widget and callback pair in
 * presses_, and eventFilter runs the matching callback on a left press. The same filter serves the
 * grid icon's double-click and hover, re-shortens the face name when its box resizes and hides a
 * pop-up list when it loses focus. The constructor builds the pages, which fill the widget members
 * the show methods use.
 */
#include "board/qt/boardPanel.h"

#include "board/edit/boardTools.h"
#include "board/render/boardPictureTables.h"
#include "platform/qt/colourBar.h"
#include "platform/qt/pictureTables.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Width passed to every colour bar the panel makes.
constexpr int kBarWidth = 125;
const char* kLinkStyle =
    "QLabel { color: #005a8c; } QLabel:hover { color: #c04000; text-decoration: underline; }";
} // namespace

// The order of addTab gives the page indices 0, 1 and 2, which match the bars_ slots each page
// fills.
BoardPanel::BoardPanel(QWidget* parent) : QTabWidget(parent) {
    setObjectName(QStringLiteral("手绘选择夹"));
    setUsesScrollButtons(false);
    setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 7px; }"));
    addTab(buildComponentPage(), QStringLiteral("元件"));
    addTab(buildFontPage(), QStringLiteral("注释"));
    addTab(buildArrowPage(), QStringLiteral("箭头"));
}

ColourBar* BoardPanel::makeColourBar(const char* name, QWidget* page) {
    auto* bar = new ColourBar(QString::fromUtf8(name), page, kBarWidth);
    // Every bar reports through the one onColourPicked callback, with the colour passed on
    // unchanged.
    bar->onPick = [this](int colour) {
        if (onColourPicked) onColourPicked(colour);
    };
    return bar;
}

ColourBar* BoardPanel::colourBar(int page) const {
    // An index outside 0..2 gives nullptr, as does a slot whose page has not been built yet, since
    // bars_ starts zeroed.
    return page >= 0 && page < 3 ? bars_[page] : nullptr;
}

void BoardPanel::onPress(QWidget* widget, std::function<void()> pressed) {
    widget->installEventFilter(this);
    // Registering the same widget twice adds a second pair, but only the first pair's callback
    // ever runs, because eventFilter returns at the first match.
    presses_.emplace_back(widget, std::move(pressed));
}

QLabel* BoardPanel::pressLabel(const char* name, const char* text, QWidget* parent,
                               std::function<void()> pressed) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setCursor(Qt::PointingHandCursor);
    onPress(label, std::move(pressed));
    return label;
}

QWidget* BoardPanel::buildComponentPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 4, 2, 2);
    layout->setSpacing(4);
    auto* group = new QGroupBox(QStringLiteral("当前元件设置"), page);
    group->setObjectName(QStringLiteral("手绘元件分组框"));
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setVerticalSpacing(3);
    // The boxes are read-only and take no focus, so a press only reaches the panel's callbacks and
    // never starts editing.
    auto box = [&](const char* name, const char* caption, int row) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), group), row, 0);
        auto* edit = new QLineEdit(group);
        edit->setObjectName(QString::fromUtf8(name));
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        grid->addWidget(edit, row, 1);
        return edit;
    };
    name_ = box("名称编辑框", "名称：", 0);
    name_->setCursor(Qt::PointingHandCursor);
    name_->setToolTip(QStringLiteral("单击修改元件名称"));
    // The name box is read-only, so a change of name is left entirely to onNamePress.
    onPress(name_, [this] {
        if (onNamePress) onNamePress();
    });
    category_ = box("类别编辑框", "类别：", 1);
    const std::pair<const char*, const char*> turns[] = {{"逆时针标签", "逆时针旋转90度"},
                                                         {"顺时针标签", "顺时针旋转90度"},
                                                         {"左右翻标签", "左右翻转"},
                                                         {"上下翻标签", "上下翻转"}};
    // turnOf runs in step with turns: label i sends turnOf[i].
    const SymbolTurn turnOf[] = {SymbolTurn::Ccw, SymbolTurn::Cw, SymbolTurn::FlipHorizontal,
                                 SymbolTurn::FlipVertical};
    for (int i = 0; i < 4; ++i) {
        const SymbolTurn turn = turnOf[i];
        QLabel* label = pressLabel(turns[i].first, turns[i].second, group, [this, turn] {
            if (onTurn) onTurn(turn);
        });
        label->setStyleSheet(QString::fromLatin1(kLinkStyle));
        // The four link labels fill rows 2 to 5 across both columns, which leaves row 6 for the
        // grid icon.
        grid->addWidget(label, 2 + i, 0, 1, 2);
    }
    auto* gridRow = new QHBoxLayout;
    gridRow->addWidget(new QLabel(QStringLiteral("网格："), group));
    gridIcon_ = new QLabel(group);
    gridIcon_->setObjectName(QStringLiteral("手绘问对框"));
    gridIcon_->setFixedSize(kBoardGridIconSize, kBoardGridIconSize);
    // Mouse tracking makes MouseMove arrive with no button held, so the hint shows on hover alone.
    gridIcon_->setMouseTracking(true);
    gridIcon_->installEventFilter(this);
    gridRow->addWidget(gridIcon_);
    gridRow->addStretch();
    grid->addLayout(gridRow, 6, 0, 1, 2);
    layout->addWidget(group);

    auto* scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    help_ = new QLabel(scroll);
    help_->setObjectName(QStringLiteral("手绘元说明标签"));
    help_->setWordWrap(true);
    help_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text keeps the help shown literally and never read as rich text.
    help_->setTextFormat(Qt::PlainText);
    scroll->setWidget(help_);
    // Stretch 1 gives the help's scroll area the page's spare height.
    layout->addWidget(scroll, 1);
    bars_[0] = makeColourBar("手绘元件彩条框", page);
    bars_[0]->onHover = [this] {
        if (onComponentBarHover) onComponentBarHover();
    };
    layout->addWidget(bars_[0]);
    return page;
}

// Reads the grid icon table that loadBoardPictures registers, so the pictures must be loaded
// before the first call.
void BoardPanel::showGridIcon(bool gridShown) {
    gridIcon_->setPixmap(QPixmap::fromImage(pictureFromTable(
        std::string(kBoardGridIconTable), gridShown ? kBoardGridShownIcon : kBoardGridHiddenIcon)));
}

void BoardPanel::clearPart() {
    name_->clear();
    category_->clear();
    help_->clear();
}

bool BoardPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == gridIcon_) {
        // Grid icon events return false, so the label still receives them; its double-click and
        // hover are handled here, not through presses_.
        if (event->type() == QEvent::MouseButtonDblClick && onGridIconDoubleClick) onGridIconDoubleClick();
        if (event->type() == QEvent::MouseMove && onHint) onHint(std::string(kBoardGridIconHint));
        return false;
    }
    // There is no return here, so the resize still goes on to the label after the name is
    // shortened to the new width.
    if (watched == face_ && event->type() == QEvent::Resize) showFaceName();
    // Losing focus closes an open list, for example when the user clicks somewhere else on the
    // page.
    if ((watched == faces_ || watched == sizes_) && event->type() == QEvent::FocusOut) {
        static_cast<QWidget*>(watched)->hide();
        return false;
    }
    // Only left presses count. A matched press is consumed (true), so the widget itself never sees
    // it.
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (const auto& [widget, pressed] : presses_) {
            if (widget != watched) continue;
            pressed();
            return true;
        }
    }
    // Anything not handled above goes to QTabWidget.
    return QTabWidget::eventFilter(watched, event);
}
