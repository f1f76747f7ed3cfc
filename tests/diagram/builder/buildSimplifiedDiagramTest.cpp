#include "diagram/buildSimplifiedDiagram.h"

#include "model/globals.h"
#include "platform/recordingCanvas.h"
#include "support/fakeServices.h"

#include <gtest/gtest.h>

namespace {

class DiagramDriver : public ::testing::Test {
  protected:
    void SetUp() override { resetModel(); }
    void TearDown() override { resetModel(); }
    FakeServices fake;
    FakeMessageBoxes& messages = fake.messages;
    RecordingCanvas canvas{800, 600};
    FixedCanvasSurface surface{canvas};
};

TEST_F(DiagramDriver, RefusesASourceWithoutPowerSupply) {
    ComponentRecord lamp;
    lamp.id = "电灯1";
    lamp.kind = "电灯";
    g_components.append(lamp);
    for (int source : {1, 2}) {
        messages.shown.clear();
        DiagramOutcome outcome{};
        EXPECT_EQ(buildSimplifiedDiagram(source, surface, &outcome), 1);
        EXPECT_EQ(outcome, DiagramOutcome::NoPowerSupply);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].title, "提示：");
        EXPECT_EQ(messages.shown[0].text, "没有元件与电源相连，与电源相连的电路，程序才画出电路图。");
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
    }
    EXPECT_EQ(surface.requests, 0);
}

} // namespace
