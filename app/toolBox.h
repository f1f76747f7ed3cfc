#pragma once
// The tool box: its title "工具箱顶标签" and the radio buttons "实物_选择", "实物_删除" and
// "实物_导线", with the thin strip "导线颜色标签" that shows the current colour.
#include "model/tool.h"

#include <QWidget>

#include <functional>

class QLabel;
class QRadioButton;

class ToolBox : public QWidget {
  public:
    explicit ToolBox(QWidget* parent);
    // Checks the button of the tool (select, delete, wire); any other unchecks all.
    void showTool(Tool tool);
    void showColour(int colour);
    std::function<void(Tool tool)> onChoose;

  private:
    QRadioButton* select_;
    QRadioButton* erase_;
    QRadioButton* wire_;
    QLabel* colourStrip_;
};
