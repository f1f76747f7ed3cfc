// Placeholder until the renderer lands: draws nothing.
#include "diagram/render/drawDiagramBlock.h"

void drawDiagramBlock(Canvas&, const std::string&, const NodeList&, const OneBased<ComponentRecord>&,
                      const VirtualElementTable&, int, int, double, double, int, int, const std::string&) {}
