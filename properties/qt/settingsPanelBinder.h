#pragma once
// Binds the main window's settings panel ("元件设置分组框") and the drawing board's panel to
// the core's panel state: copies g_settingsPanel / g_boardPanel into the controls found by their
// object names, and forwards presses on the captions and boxes, and the double-click and mouse
// moves on "实物问对框", to the core handlers.
#include <QObject>
#include <QPointer>
#include <QWidget>

class SettingsPanelBinder : public QObject {
  public:
    // panel: the widget holding the main window's controls; board: the drawing board's window
    // (may be null until it exists).
    explicit SettingsPanelBinder(QWidget* panel, QWidget* board = nullptr);

    void setBoardPanel(QWidget* board) { board_ = board; }
    // Copies the core's state into the controls.
    void syncPanel();
    void syncBoardPanel();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> panel_;
    QPointer<QWidget> board_;
};
