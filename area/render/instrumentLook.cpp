#include "area/render/instrumentLook.h"

#include <algorithm>

namespace {
int frameOrFirst(int frame, int count) { return frame >= 1 && frame <= count ? frame : 1; }
} // namespace

OverlayPicture dialFace(const ComponentRecord& meter) {
    int number = meter.kind == "流计单" ? 1 : meter.kind == "压表双" || meter.kind == "压表单" ? 3 : 2;
    static const char* names[] = {"dial-galvanometer", "dial-ammeter", "dial-voltmeter"};
    return {names[number - 1], {"dial", number}, 0, 0, kDialCanvasWidth, 310};
}

NeedleLook dialNeedle() { return {{220, 228}, 185, 0x000000}; }

OverlayPicture dialScrew(int frame) {
    int f = frameOrFirst(frame, 10);
    return {"dial-screw", {"dialScrew", f}, kDialScrewCentre.x - 24, kDialScrewCentre.y - 24, 48, 48};
}

OverlayPicture screwdriver(int hover) {
    int dx = hover == 1 ? -34 : 2;
    return {"screwdriver", {"screwdriver", hover == 1 ? 1 : 2}, kDialScrewCentre.x + dx, kDialScrewCentre.y - 60, 32,
            90};
}

OverlayPicture multimeterFace() {
    return {"multimeter-face", {"multimeterFace", 1}, 0, 0, kMultimeterCanvasWidth, kMultimeterCanvasHeight};
}

OverlayPicture multimeterScrew(int frame) {
    return {"multimeter-screw", {"multimeterScrew", frameOrFirst(frame, 10)}, 182, 262, 50, 50};
}

OverlayPicture multimeterSelector(int position) {
    return {"multimeter-selector", {"multimeterSelector", frameOrFirst(position, 20)}, 117, 384, 186, 186};
}
