/*
 * Checks diagramWindowLayout at the design size against fixed rectangles, then at 600 by 500,
 * where the canvas grows and the buttons and combo move by the same amounts while the polarity
 * label keeps its left edge.
 */
#include "diagram/render/diagramWindowLayout.h"

#include <gtest/gtest.h>

TEST(DiagramWindowLayout, DesignSizeGivesTheFormAndControlsFollowTheWindow) {
    DiagramWindowLayout design = diagramWindowLayout(kDiagramWindowDesignWidth, kDiagramWindowDesignHeight);
    EXPECT_EQ(design.canvas, (ControlRect{4, 4, 432, 304}));
    EXPECT_EQ(design.refreshButton, (ControlRect{268, 316, 64, 27}));
    EXPECT_EQ(design.saveButton, (ControlRect{350, 316, 64, 27}));
    EXPECT_EQ(design.polarityLabel, (ControlRect{8, 318, 80, 24}));
    EXPECT_EQ(design.polarityCombo, (ControlRect{88, 320, 56, 20}));

    // From design size the canvas grows 432 to 585 and 304 to 423, so 153 and 119 pixels; refresh
    // and save lefts move by 153 (268 to 421, 350 to 503), and the tops by 119 (316 to 435, 320 to
    // 439).
    DiagramWindowLayout large = diagramWindowLayout(600, 500);
    EXPECT_EQ(large.canvas, (ControlRect{4, 4, 585, 423}));
    EXPECT_EQ(large.refreshButton.top, 435);
    EXPECT_EQ(large.refreshButton.left, 421);
    EXPECT_EQ(large.saveButton.left, 503);
    EXPECT_EQ(large.polarityLabel.left, 8);
    EXPECT_EQ(large.polarityCombo.top, 439);
}
