/*
 * Mirrors the core's panel state into Qt controls found by object name, and turns left presses and
 * icon events on those controls into calls of the core handlers. The constructor installs this
 * object as event filter on each control it finds. syncPanel and syncBoardPanel push
 * g_settingsPanel and g_boardPanel into the widgets, and eventFilter dispatches by the watched
 * object's name. A control absent from its panel is skipped everywhere, so it only loses its text
 * or its handler.
 */
#include "properties/qt/settingsPanelBinder.h"

#include "area/render/pictureCatalog.h"
#include "platform/qt/pictureTables.h"
#include "platform/qt/qtCanvas.h"
#include "platform/qt/qtString.h"
#include "properties/settingsPanel.h"
#include "properties/settingsPanelState.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>

#include <utility>

namespace {

// Searches all descendants, not only direct children; a null root gives null, so callers need no
// check of their own.
QWidget* child(QWidget* root, const char* name) {
    return root ? root->findChild<QWidget*>(QString::fromUtf8(name)) : nullptr;
}

// Goes through the Qt property system, so any widget with a "text" property takes the text; a null
// widget is ignored.
void setText(QWidget* widget, const std::string& text) {
    if (widget) widget->setProperty("text", toQ(text));
}

// Presses on the panel's captions and boxes, by object name.
const std::pair<const char*, void (*)()> kPressHandlers[] = {
    {"额压标签", onRatedVoltageLabelLeftDown}, {"额压编辑框", onRatedVoltageEditLeftDown},
    {"电压标签", onVoltageLabelLeftDown},      {"电压编辑框", onVoltageEditLeftDown},
    {"电阻标签", onResistanceLabelLeftDown},   {"电阻值编辑框", onResistanceEditLeftDown},
    {"额流标签", onRatedCurrentLabelLeftDown}, {"额流编辑框", onRatedCurrentEditLeftDown},
    {"类别编辑框", onCategoryEditLeftDown},    {"名称编辑框", onNameEditLeftDown},
};

} // namespace

// The binder is parented to the panel, so Qt deletes it together with the panel.
SettingsPanelBinder::SettingsPanelBinder(QWidget* panel, QWidget* board)
    : QObject(panel), panel_(panel), board_(board) {
    for (const auto& [name, handler] : kPressHandlers)
        if (QWidget* w = child(panel, name)) w->installEventFilter(this);
    if (QWidget* icon = child(panel, kHiddenValueIconName)) {
        // Without mouse tracking the label would receive MouseMove only while a button is held,
        // and the hint would not appear on hover.
        icon->setMouseTracking(true);
        icon->installEventFilter(this);
    }
}

void SettingsPanelBinder::syncPanel() {
    if (!panel_) return;
    const SettingsPanelState& s = g_settingsPanel;
    for (int i = 0; i < kPanelBoxCount; ++i) {
        QWidget* box = child(panel_, kPanelBoxNames[i]);
        setText(box, s.texts[i]);
        if (box) box->setEnabled(s.enabled[i]);
    }
    for (int i = 0; i < kPanelCaptionCount; ++i)
        setText(child(panel_, kPanelCaptionNames[i]), s.captions[i]);
    // Only the resistance box takes the state's colour, set through the palette's Text role.
    if (QWidget* resistance = child(panel_, kPanelBoxNames[static_cast<int>(PanelBox::Resistance)])) {
        QPalette palette = resistance->palette();
        palette.setColor(QPalette::Text, toQColor(s.resistanceColour));
        resistance->setPalette(palette);
    }
    setText(child(panel_, kDescriptionLabelName), s.description);
    if (auto* icon = qobject_cast<QLabel*>(child(panel_, kHiddenValueIconName))) {
        if (s.picture == PanelPicture::None) {
            icon->clear();
        } else {
            const int number = s.picture == PanelPicture::CheckMark ? pic::kCheckMark : pic::kQuestionMark;
            icon->setPixmap(QPixmap::fromImage(pictureFromTable(std::string(kIconTable), number)));
        }
        // A dynamic property that is true only for the question mark; None and CheckMark both set
        // false.
        icon->setProperty("hiddenValues", s.picture == PanelPicture::QuestionMark);
    }
}

void SettingsPanelBinder::syncBoardPanel() {
    if (!board_) return;
    setText(child(board_, "类别编辑框"), g_boardPanel.category);
    setText(child(board_, "名称编辑框"), g_boardPanel.name);
    setText(child(board_, "手绘元说明标签"), g_boardPanel.help);
}

bool SettingsPanelBinder::eventFilter(QObject* watched, QEvent* event) {
    const QString name = watched->objectName();
    if (name == QString::fromUtf8(kHiddenValueIconName)) {
        if (event->type() == QEvent::MouseButtonDblClick) onHiddenValueIconDoubleClick();
        if (event->type() == QEvent::MouseMove) onHiddenValueIconMouseMove();
        // Returning false lets the icon still receive its own events.
        return false;
    }
    // Only left presses reach the handler table; right presses and every other event pass through
    // untouched.
    if (event->type() != QEvent::MouseButtonPress ||
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    for (const auto& [handlerName, handler] : kPressHandlers) {
        if (name == QString::fromUtf8(handlerName)) {
            handler();
            // Returning true swallows the press, so the caption or box itself never receives it.
            return true;
        }
    }
    return false;
}
