/*
 * Checks that tableExtent returns the farthest point reached by the parts, wires, annotations and
 * arrows of the global model, and that a flask's callout counts once it is shown. Records are
 * added one at a time, and the extent is checked after each.
 */
#include "area/render/tableExtent.h"
#include "area/geometry/componentGeometry.h"
#include "model/globals.h"

#include <gtest/gtest.h>

class TableExtent : public ::testing::Test {
  protected:
    // Clears the global model before and after each test, so records appended here never reach
    // another test.
    void SetUp() override { resetModel(); }
    void TearDown() override { resetModel(); }
};

TEST_F(TableExtent, ReachesThePartsWiresAnnotationsAndArrowsFarthestOut) {
    EXPECT_EQ(tableExtent(), (Point{0, 0}));

    ComponentRecord lamp;
    lamp.kind = Kind::Lamp;
    lamp.id = "电灯1";
    lamp.x = 1500;
    lamp.y = 40;
    g_components.append(lamp);
    const KindGeometry* g = geometryOf(lamp);
    ASSERT_NE(g, nullptr);
    // Only a lower bound is checked for the lamp: its box reaches 1500 plus its width across and
    // 40 plus its height down.
    EXPECT_GE(tableExtent().x, 1500 + g->width);
    EXPECT_GE(tableExtent().y, 40 + g->height);

    WireRecord wire;
    wire.points = {{10, 10}, {300, 1200}};
    g_wires.append(wire);
    EXPECT_GE(tableExtent().y, 1200);

    AnnotationRecord note;
    note.x = 1900;
    note.y = 20;
    note.width = 60;
    note.height = 20;
    g_annotations.append(note);
    // The note's right edge, 1900 + 60 = 1960, is now the farthest point across. Likewise the
    // arrow's head, 1300 + 40 = 1340, becomes the farthest point down.
    EXPECT_EQ(tableExtent().x, 1960);

    ArrowRecord arrow;
    arrow.tailX = 100;
    arrow.tailY = 1300;
    arrow.dx = 50;
    arrow.dy = 40;
    g_arrows.append(arrow);
    EXPECT_EQ(tableExtent().y, 1340);
}

TEST_F(TableExtent, ReachesAShownFlaskCallout) {
    ComponentRecord flask;
    flask.kind = Kind::HeatingFlask;
    flask.id = "电热烧瓶1";
    flask.x = 700;
    g_components.append(flask);
    const int plain = tableExtent().x;
    // Index 1 is the flask, the only part, and setting its state2 to 1 shows the callout.
    g_components.at(1).state2 = 1;
    EXPECT_EQ(tableExtent().x, std::max(plain, 700 + kFlaskCalloutOffset.x + kFlaskCalloutWidth));
}
