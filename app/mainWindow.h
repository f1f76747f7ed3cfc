#pragma once
// The main window "Varistell V5.5": the emulated menu bar, the experiment toolbar "实物工具条",
// the tool box, the component box, the canvas "显示画板" with its back buffer "后台画板", the
// settings tab control, the hint box "实物提示超级编辑框", the hidden focus sink "焦点编辑框" and
// the animation timer "电机时钟".
#include "app/experimentWidgets.h"

#include <QMainWindow>

#include <string>

class AnnotationEditBox;
class ComponentBox;
class HintBox;
class QLineEdit;
class QMenu;
class QScrollArea;
class QTimer;
class QToolBar;
class SettingsPanel;
class TableCanvas;
class ToolBox;
struct MenuActions;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    MainWindow();
    ~MainWindow() override;

    // The start-up steps that follow the window's creation, in their order; a path given on the
    // command line is opened once the window is up.
    void start(const std::string& commandLinePath = {});

    TableCanvas* canvas() const { return canvas_; }
    HintBox* hintBox() const { return hint_; }
    SettingsPanel* settingsPanel() const { return settings_; }
    ComponentBox* componentBox() const { return box_; }
    ToolBox* toolBox() const { return tools_; }
    AnnotationEditBox* annotationEditor() const { return annotations_; }
    QTimer* motorTimer() const { return timer_; }
    MenuActions& menuActions() const { return *menu_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Closing ends the program: unsaved work is asked for first.
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildCentre();
    void watchForGestureAbort(QWidget* widget);
    void recordFrameCorrections();
    // The canvas covers the visible table and everything the table holds beyond it.
    void fitTableCanvas();

    QToolBar* menuBar_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    TableCanvas* canvas_ = nullptr;
    QScrollArea* tableScroll_ = nullptr;
    bool fittingCanvas_ = false; // the canvas is being resized to its contents while drawing
    HintBox* hint_ = nullptr;
    SettingsPanel* settings_ = nullptr;
    ComponentBox* box_ = nullptr;
    ToolBox* tools_ = nullptr;
    QLineEdit* focusSink_ = nullptr;
    AnnotationEditBox* annotations_ = nullptr;
    QTimer* timer_ = nullptr;
    MenuActions* menu_ = nullptr;
    ExperimentWidgets widgets_;
};
