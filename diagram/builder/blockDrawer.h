#pragma once
// How the builder draws one block into a cell: the renderer's drawDiagramBlock, or a stand-in
// that records the calls in tests.
#include "model/collection.h"
#include "model/records.h"
#include "platform/canvas.h"
#include "netlist/netlist.h"

#include <functional>

// The floating nodes are the one list of the whole diagram: the renderer empties node i once it
// has drawn mark i.
using BlockDrawer =
    std::function<void(Canvas& canvas, const std::string& terminal, NodeList& floatingNodes,
                       const OneBased<ComponentRecord>& parts, const VirtualElementTable& table, int x, int y,
                       double width, double height, int mode)>;
// drawDiagramBlock with no stub and no side.
BlockDrawer rendererBlockDrawer();
