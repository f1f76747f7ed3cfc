#pragma once
// Where the folded circuit goes on the canvas and how big the window must be.
#include "diagram/builder/blockDrawer.h"
#include "diagram/builder/diagramPlan.h"

enum class DiagramLayoutKind {
    Main,          // the block across the supply on top, the supply row below
    ShortedSupply, // the supply's ends joined with nothing else: the supply with a loop beneath
    SupplyAlone,   // a supply terminal left open: the supply alone at the top
    Undrawable,    // two nodes that do not close one loop through the supply
};

struct DiagramLayout {
    DiagramLayoutKind kind = DiagramLayoutKind::Undrawable;
    std::string key;       // the supply terminal the drawing starts from
    std::string top;       // main layout: the block's terminal in the key's node
    double topWidth = 0.0; // its size in cells
    double topHeight = 0.0;
    double maxW = 0.0; // the widest floating part, in cells
    double sumH = 0.0; // the floating parts' heights added
    int floatingCount = 0;
    int winW = 0; // canvas width in pixels
    int winH = 0; // canvas height in pixels
    DiagramWindowSize size;
};

struct DiagramCell {
    int width = 96;
    int height = 56;
};

// The layout of a plan whose outcome is Drawn, for the polarity (0 starts from "拟电源1∧").
DiagramLayout layoutSimplifiedDiagram(const DiagramPlan& plan, int polarity, DiagramCell cell,
                                      int frameDeltaH);
// Draws the layout (the canvas is cleared first).
void drawSimplifiedDiagram(Canvas& canvas, const DiagramPlan& plan, const DiagramLayout& layout,
                           DiagramCell cell, const BlockDrawer& drawBlock);

// buildSimplifiedDiagram with the loop's passes and the block drawing replaceable (tests).
struct DiagramBuildHooks {
    DiagramPlanOptions plan;
    BlockDrawer drawBlock; // empty: the renderer's
};
int buildSimplifiedDiagramWith(int source, DiagramSurface& surface, DiagramOutcome* outcome,
                               const DiagramBuildHooks& hooks);
