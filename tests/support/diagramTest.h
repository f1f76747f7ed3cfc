#pragma once
// The fixture of the diagram's tests: fake services, and the model, the three-terminal classes and
// the supply's polarity put back after each test.
#include "diagram/common/threeTerminalClass.h"
#include "model/globals.h"
#include "support/fakeServices.h"

#include <gtest/gtest.h>

class DiagramTest : public ::testing::Test {
  protected:
    void TearDown() override {
        resetModel();
        g_threeTerminalInfo.clear();
        g_powerPolarity = 0;
    }
    FakeServices fake;
};
