#pragma once
// The select press on wires: selecting a wire, grabbing an end of the selected wire (taking it
// off its terminal, or deleting a wire left hanging from one terminal) or one of its points.

// The three integers are in and out (the caller passes g_selectedWire, g_wireEndGrabbed and
// g_wireBendGrabbed). Returns 1 when the press landed on a wire (selected, grabbed or deleted),
// 0 when it is free for the next hit test.
int hitTestWire(int x, int y, int& selectedWire, int& endGrabbed, int& bendGrabbed);
