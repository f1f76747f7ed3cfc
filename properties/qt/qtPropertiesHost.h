#pragma once
// The program's PropertiesHost: the real instrument windows as children of the main window, the
// modal parameter dialog, the settings panel's widgets, the solver and the redraws.
#include "platform/canvas.h"
#include "properties/propertiesHost.h"
#include "properties/qt/instrumentWindows.h"
#include "properties/qt/settingsPanelBinder.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>

class QtPropertiesHost : public PropertiesHost {
  public:
    // mainWindow: parent of the windows; panel: the widget holding "元件设置分组框"'s controls.
    QtPropertiesHost(QWidget* mainWindow, QWidget* panel);
    ~QtPropertiesHost() override;

    // How the table is redrawn and the dials and multimeter face are painted (the renderer's
    // renderArea, drawEnlargedDial and drawMultimeterWindow). Unset ones do nothing.
    std::function<void(int updateReadings)> redraw;
    std::function<void(Canvas& canvas, int slot)> paintDial;
    std::function<void(Canvas& canvas)> paintMultimeter;
    std::function<void()> redrawBoardHook;
    std::function<void(const std::string&)> hint;
    // A dial or multimeter window opened (with the function that draws on its back canvas and
    // copies it to the front) or closed (with an empty function): the renderer's targets follow.
    using BufferedDraw = std::function<void(const std::function<void(Canvas&)>&)>;
    std::function<void(InstrumentWindow, BufferedDraw)> canvasRegistered;

    SettingsPanelBinder& binder() { return *binder_; }
    InstrumentWindowWidget* window(InstrumentWindow which) const;

    void redrawTable(int updateReadings) override;
    void redrawBoard() override;
    void showHint(const std::string& text) override;
    void drawEnlargedDial(int slot) override;
    void drawMultimeterWindow() override;
    void settingsPanelChanged() override;
    void boardPanelChanged() override;
    void runParameterDialog() override;
    void openWindow(InstrumentWindow which) override;
    void destroyWindow(InstrumentWindow which) override;
    void bringToFront(InstrumentWindow which) override;
    void setWindowCaption(InstrumentWindow which, const std::string& caption) override;
    void moveWindow(InstrumentWindow which, int left, int top) override;
    int windowWidth(InstrumentWindow which) override;
    int windowHeight(InstrumentWindow which) override;
    void setWindowHeight(InstrumentWindow which, int height) override;
    void setDialCanvasHeight(InstrumentWindow which, int height) override;
    ScreenRect tableCanvasOnScreen() override;
    int mainWindowTop() override;
    int screenWidth() override;

  private:
    QPointer<QWidget> mainWindow_;
    SettingsPanelBinder* binder_;
    std::map<InstrumentWindow, QPointer<InstrumentWindowWidget>> windows_;
};
