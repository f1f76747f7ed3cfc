#pragma once
// Parts the folding loop pruned because they hung by one terminal: their numbered list under the
// diagram, the nodes where they hung, and the test for a supply terminal left open.
#include "diagram/builder/blockDrawer.h"
#include "model/collection.h"
#include "model/records.h"
#include "platform/canvas.h"
#include "diagram/builder/folds.h"

#include <vector>

// Appends copies of the source's records, last to first (the last pruned becomes number 1).
void reverseElementList(const std::vector<FloatingPart>& source, std::vector<FloatingPart>& destination);
// Appends, for each floating part in order, a copy of the first prepared node holding its resolved
// terminal — or an empty node when none does, so node i always belongs to part number i.
void collectFloatingNodes(const std::vector<FloatingPart>& reversed, const NodeList& prepared,
                          const VirtualElementTable& table, NodeList& destination);
// 1 when some node holds exactly one entry and that is "拟电源1∧" or "拟电源1∨".
int hasOpenPowerTerminal(const NodeList& nodes);

// Where and how big the list is drawn.
struct FloatingListPlace {
    int headingY = 0;
    int firstY = 0;
    int cellWidth = 96;
    int cellHeight = 56;
};
// Writes "相关编号游离电路：" and, for each part, its number, a dot and the part itself.
void drawFloatingPartList(Canvas& canvas, const std::vector<FloatingPart>& reversed, NodeList& floatingNodes,
                          const OneBased<ComponentRecord>& parts, const VirtualElementTable& table,
                          const FloatingListPlace& place, const BlockDrawer& drawBlock);
