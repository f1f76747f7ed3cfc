#pragma once
// The hint box "实物提示超级编辑框": usage and tool hints, and after a solve the circuit status
// and meter readings. A double-click hides or shows the circuit hints; a press commits a pending
// annotation.
#include <QTextEdit>

#include <functional>
#include <string>

class HintBox : public QTextEdit {
    Q_OBJECT
  public:
    explicit HintBox(QWidget* parent);
    void showText(const std::string& text);
    std::string text() const;
    std::function<void()> onPress;
    std::function<void()> onDoubleClick;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
