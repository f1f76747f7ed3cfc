#pragma once
// A started main window on the offscreen platform, with the scripted platform services and a
// fresh model.
#include "app/mainWindow.h"
#include "area/edit/gestureState.h"
#include "model/globals.h"
#include "support/fakeServices.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

class MainWindowTest : public ::testing::Test {
  protected:
    std::unique_ptr<FakeServices> fake = std::make_unique<FakeServices>();
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        resetModel();
        resetGestureState();
        startWindow();
    }
    void TearDown() override {
        window.reset();
        resetModel();
        resetGestureState();
    }
    // A new window, as at a fresh start of the program (the settings store is kept).
    void startWindow() {
        window.reset();
        window = std::make_unique<MainWindow>();
        window->start();
        window->resize(1200, 800);
        QApplication::processEvents();
    }
    template <class T> T* child(const char* name) const {
        return window->findChild<T*>(QString::fromUtf8(name));
    }
};
