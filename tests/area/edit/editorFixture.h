#pragma once
// A fresh experiment for each editor test, the mouse driven through the canvas handlers, a host
// that records what the editor asks of the windows, and scripted platform services.
#include "model/globals.h"
#include "properties/propertiesEditorHost.h"
#include "properties/propertiesHost.h"
#include "support/fakeServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class EditorRecordingHost : public PropertiesHost {
  public:
    int redraws = 0;                 // table redraws without readings
    std::vector<std::string> events; // "open Dial1", "destroy Multimeter", "front ResistanceBox", ...
    std::vector<std::string> dialogs;

    void redrawTable(int updateReadings) override;
    void openWindow(InstrumentWindow w) override;
    void destroyWindow(InstrumentWindow w) override;
    void bringToFront(InstrumentWindow w) override;
    void setWindowCaption(InstrumentWindow w, const std::string& caption) override;
    void runParameterDialog() override { dialogs.push_back(g_paramOperation); }
    int windowWidth(InstrumentWindow) override { return 400; }
    int windowHeight(InstrumentWindow) override { return 300; }
    ScreenRect tableCanvasOnScreen() override { return {100, 50, 1300, 850}; }

    std::string caption(InstrumentWindow w) const;
    static std::string name(InstrumentWindow w);

  private:
    std::vector<std::pair<InstrumentWindow, std::string>> captions_;
};

class EditorTest : public ::testing::Test {
  protected:
    EditorTest();
    ~EditorTest() override;

    // Appends a component with the factory's defaults and its picture's top-left at (x, y).
    int put(Kind kind, int x, int y);
    ComponentRecord& part(int index) { return g_components.at(index); }
    // Where a wire ends on a terminal; for a double-range meter's positive terminals say which.
    Point anchor(const std::string& terminal, int positive = 0) const;
    // A straight wire between two terminal texts (either may be empty, then `from`/`to` give the point).
    int wire(const std::string& start, const std::string& end, Point from = {}, Point to = {});
    int wireBetween(const std::string& a, const std::string& b) const;

    // The mouse, with the current tool.
    void press(Point p);
    void move(Point p);
    void release(Point p);
    void click(Point p);
    void drag(Point from, Point to, int steps = 4);
    void doubleClick(Point p);
    void useTool(Tool tool) { g_currentTool = tool; }
    // Draws a wire with the wire tool from one point to another.
    void drawWire(Point from, Point to);

    EditorRecordingHost host;
    FakeServices fake;
    int solves = 0;

  private:
    PropertiesEditorHost editorHost_;
    PropertiesHost* previousHost_ = nullptr;
    EditorHost* previousEditorHost_ = nullptr;
};
