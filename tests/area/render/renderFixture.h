/*
 * Test base that sends the renderer's table, two dial windows, multimeter window and hints into
 * in-memory recorders the tests can read. SetUp resets the model and gesture state, then installs
 * the targets, which clear their canvas before each draw so it holds only the latest render.
 * TearDown removes every target and sink before resetting again, since each one captures this
 * fixture. Static helpers build parts, wires and text-filtered call lists.
 */
#pragma once
// Renders the table, the dials and the multimeter window onto recording canvases.
#include "area/edit/gestureState.h"
#include "area/render/renderTargets.h"
#include "model/globals.h"
#include "platform/recordingCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class RenderFixture : public ::testing::Test {
  protected:
    RecordingCanvas table{1600, 900};
    // Dial slot 1 draws into dial[0] and slot 2 into dial[1], with captions in dialCaption the
    // same way.
    RecordingCanvas dial[2] = {RecordingCanvas{441, 451}, RecordingCanvas{441, 451}};
    RecordingCanvas meterWindow{420, 612};
    std::vector<std::string> hints;
    std::string caption;
    std::string dialCaption[2];
    // Counts how many times the table has been drawn.
    int tablePresented = 0;

    void SetUp() override {
        resetModel();
        resetGestureState();
        // The second member is empty, so table captions are ignored.
        setTableTarget({[this](const std::function<void(Canvas&)>& f) {
                            table.reset();
                            f(table);
                            ++tablePresented;
                        },
                        {}});
        for (int slot : {1, 2})
            setDialTarget(slot, {[this, slot](const std::function<void(Canvas&)>& f) {
                                     dial[slot - 1].reset();
                                     f(dial[slot - 1]);
                                 },
                                 [this, slot](const std::string& c) { dialCaption[slot - 1] = c; }});
        setMultimeterTarget({[this](const std::function<void(Canvas&)>& f) {
                                 meterWindow.reset();
                                 f(meterWindow);
                             },
                             [this](const std::string& c) { caption = c; }});
        setHintSink([this](const std::string& h) { hints.push_back(h); });
    }
    // Removing the targets stops later renders from calling lambdas that hold this fixture's this
    // pointer.
    void TearDown() override {
        setTableTarget({});
        setDialTarget(1, {});
        setDialTarget(2, {});
        setMultimeterTarget({});
        setHintSink({});
        resetModel();
        resetGestureState();
    }

    // The label starts equal to the id, and the part sits at (100, 100) unless given.
    static ComponentRecord part(Kind kind, const char* id, int x = 100, int y = 100) {
        ComponentRecord c;
        c.kind = kind;
        c.id = id;
        c.label = id;
        c.x = x;
        c.y = y;
        return c;
    }
    // The default two points give a wire with a single segment from (0, 0) to (10, 10).
    static WireRecord wire(const char* from, const char* to, std::vector<Point> points = {{0, 0}, {10, 10}}) {
        WireRecord w;
        w.start = from;
        w.end = to;
        w.points = std::move(points);
        return w;
    }
    // The calls of one kind whose text is the given one.
    static std::vector<CanvasCall> withText(const RecordingCanvas& canvas, const char* op,
                                            const std::string& text) {
        std::vector<CanvasCall> out;
        for (const auto& c : canvas.callsOf(op))
            if (c.text == text) out.push_back(c);
        return out;
    }
};
