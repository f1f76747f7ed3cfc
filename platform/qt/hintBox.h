#pragma once
// A window's hint box ("实物提示超级编辑框" of the main window, "手绘提示超级编辑框" of the
// drawing board): usage and tool hints, and on the table the circuit status and meter readings.
// The window decides what a press and a double-click do.
#include <QTextEdit>

#include <functional>
#include <string>

class HintBox : public QTextEdit {
    Q_OBJECT
  public:
    HintBox(const QString& name, QWidget* parent);
    void showText(const std::string& text);
    std::string text() const;
    std::function<void()> onPress;
    std::function<void()> onDoubleClick;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
