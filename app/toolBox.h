#pragma once
// The tool box: its title "工具箱顶标签" and the radio buttons "实物_选择", "实物_删除" and
// "实物_导线", with the thin strip "导线颜色标签" that shows the current colour.
#include <QWidget>

#include <functional>
#include <string>

class QLabel;
class QRadioButton;

class ToolBox : public QWidget {
  public:
    explicit ToolBox(QWidget* parent);
    // Checks the button of the tool ("" select, "删除元件及导线", "导线"); any other unchecks all.
    void showTool(const std::string& tool);
    void showColour(int colour);
    std::function<void(const std::string& tool)> onChoose;

  private:
    QRadioButton* select_;
    QRadioButton* erase_;
    QRadioButton* wire_;
    QLabel* colourStrip_;
};
