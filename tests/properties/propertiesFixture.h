#pragma once
// A model reset for each test, a host that records what the properties ask of the program, and
// scripted platform services.
#include "area/edit/componentFactory.h"
#include "model/globals.h"
#include "properties/propertiesHost.h"
#include "properties/resistanceBox.h"
#include "properties/settingsPanelState.h"
#include "support/fakeServices.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

class RecordingHost : public PropertiesHost {
  public:
    int solves = 0;
    std::vector<int> redraws; // updateReadings of each table redraw
    int boardRedraws = 0;
    std::vector<std::string> hints;
    std::vector<std::string> dialogs; // g_paramOperation at each dialog run
    std::vector<std::string> events;  // window events, e.g. "open Dial1", "destroy Dial1"
    std::map<InstrumentWindow, std::pair<int, int>> positions;
    std::map<InstrumentWindow, std::string> captions;
    std::map<InstrumentWindow, int> heights;
    std::vector<int> dialDraws;
    int multimeterDraws = 0;
    int screen = 1600;

    void solveCircuit() override { ++solves; }
    void redrawTable(int updateReadings) override { redraws.push_back(updateReadings); }
    void redrawBoard() override { ++boardRedraws; }
    void showHint(const std::string& text) override { hints.push_back(text); }
    void drawEnlargedDial(int slot) override { dialDraws.push_back(slot); }
    void drawMultimeterWindow() override { ++multimeterDraws; }
    void runParameterDialog() override { dialogs.push_back(g_paramOperation); }
    void openWindow(InstrumentWindow w) override;
    void destroyWindow(InstrumentWindow w) override;
    void bringToFront(InstrumentWindow w) override { events.push_back("front " + name(w)); }
    void setWindowCaption(InstrumentWindow w, const std::string& c) override { captions[w] = c; }
    void moveWindow(InstrumentWindow w, int left, int top) override { positions[w] = {left, top}; }
    int windowWidth(InstrumentWindow w) override;
    int windowHeight(InstrumentWindow w) override { return heights.count(w) ? heights[w] : 0; }
    void setWindowHeight(InstrumentWindow w, int h) override { heights[w] = h; }
    ScreenRect tableCanvasOnScreen() override { return {100, 50, 1300, 850}; }
    int mainWindowTop() override { return 20; }
    int screenWidth() override { return screen; }

    static std::string name(InstrumentWindow w);
};

class PropertiesTest : public ::testing::Test {
  protected:
    PropertiesTest();
    ~PropertiesTest() override;

    // Appends a component of the kind with the factory's defaults and returns its index.
    int place(Kind kind, int x = 100, int y = 100);
    // Appends a wire between two terminal texts (either may be empty: a free end).
    void wire(const std::string& start, const std::string& end,
              std::vector<Point> points = {{0, 0}, {10, 0}});
    ComponentRecord& at(int index) { return g_components.at(index); }

    RecordingHost host;
    FakeServices fake;

  private:
    PropertiesHost* previous_ = nullptr;
};
