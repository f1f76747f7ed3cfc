/*
 * Builds the tool box: a coloured title, radio buttons for the select, delete and wire tools, and
 * a thin strip showing the current colour. A click only reports the chosen tool through onChoose.
 * The checks change only when showTool is called, so the window decides what ends up checked.
 * showColour restyles the strip's background from a colour number through toQColor.
 */
#include "app/toolBox.h"

#include "platform/qt/qtCanvas.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
QRadioButton* toolButton(const char* name, const char* text, QWidget* parent) {
    auto* b = new QRadioButton(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromUtf8(name));
    // Auto-exclusion is off, so showTool alone sets the checks and can leave all three unchecked
    // when another tool is current.
    b->setAutoExclusive(false);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumHeight(22);
    return b;
}
} // namespace

ToolBox::ToolBox(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 0, 3, 3);
    layout->setSpacing(1);
    auto* title = new QLabel(QStringLiteral("工具箱"), this);
    title->setObjectName(QStringLiteral("工具箱顶标签"));
    title->setAlignment(Qt::AlignCenter);
    title->setFixedHeight(24);
    title->setStyleSheet(
        QStringLiteral("background: #0080c0; color: white; font-weight: bold; border-radius: 4px;"));
    layout->addWidget(title);
    select_ = toolButton("实物_选择", "选择", this);
    erase_ = toolButton("实物_删除", "删除", this);
    wire_ = toolButton("实物_导线", "导线", this);
    colourStrip_ = new QLabel(this);
    colourStrip_->setObjectName(QStringLiteral("导线颜色标签"));
    colourStrip_->setFixedHeight(4);
    colourStrip_->setToolTip(QStringLiteral("当前颜色"));
    layout->addWidget(select_);
    layout->addWidget(erase_);
    layout->addWidget(wire_);
    layout->addWidget(colourStrip_);
    // The strip starts at colour 0 until the window shows the current colour.
    showColour(0);
    for (auto [button, type] :
         {std::pair{select_, ToolType::Select}, {erase_, ToolType::Delete}, {wire_, ToolType::Wire}}) {
        // Each button captures its own tool type, so one lambda shape serves all three buttons.
        QObject::connect(button, &QRadioButton::clicked, this, [this, type] {
            if (onChoose) onChoose(Tool::of(type));
        });
    }
}

void ToolBox::showTool(Tool tool) {
    select_->setChecked(tool.is(ToolType::Select));
    erase_->setChecked(tool.is(ToolType::Delete));
    wire_->setChecked(tool.is(ToolType::Wire));
}

void ToolBox::showColour(int colour) {
    colourStrip_->setStyleSheet(QStringLiteral("background: %1;").arg(toQColor(colour).name()));
}
