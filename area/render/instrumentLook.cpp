/*
 * Builds the placed pictures and the needle segment of the enlarged dials and the multimeter
 * window: each function picks a table and picture number and positions it in window pixels.
 * Out-of-range frame numbers fall back to frame 1 through one helper.
 */
#include "area/render/instrumentLook.h"

#include "area/geometry/componentGeometry.h"
#include "area/render/pictureCatalog.h"

namespace {
int frameOrFirst(int frame, int count) {
    // For example frame 0 or 11 with count 10 both give 1; frame 7 stays 7.
    return frame >= 1 && frame <= count ? frame : 1;
}
PictureRef ref(std::string_view table, int number) {
    return {std::string(table), number};
}
} // namespace

PlacedPicture dialFace(const ComponentRecord& meter) {
    // Voltmeter and double voltmeter share one dial; every kind not named here, ammeters included,
    // gets the ammeter dial.
    int number = meter.kind == Kind::Galvanometer ? pic::kGalvanometerDial
                 : meter.kind == Kind::DoubleVoltmeter || meter.kind == Kind::Voltmeter ? pic::kVoltmeterDial
                                                                                        : pic::kAmmeterDial;
    return {ref(kDialFaceTable, number), 0, 0, kDialFaceWidth, kDialFaceHeight};
}

std::optional<Segment> dialNeedle(double angleDeg) {
    Point from, to;
    if (!visibleNeedle(kDialNeedle, angleDeg, from, to)) return std::nullopt;
    return Segment{from, to};
}

PlacedPicture dialScrew(int frame) {
    const int half = kDialScrewFrameSize / 2;
    // The picture's top-left is the screw centre minus half the frame size, so every frame stays
    // centred.
    return {ref(kDialScrewTable, frameOrFirst(frame, 10)), kDialScrewCentre.x - half,
            kDialScrewCentre.y - half, kDialScrewFrameSize, kDialScrewFrameSize};
}

PlacedPicture screwdriver(int hover) {
    // Any hover other than 1 gets the right-hand picture.
    const bool left = hover == 1;
    Point target = left ? kDialScrewLeftHalf : kDialScrewRightHalf;
    Point tip = left ? kScrewdriverLeftTip : kScrewdriverRightTip;
    // Placing the picture at target minus tip puts the tip pixel exactly on the chosen half of the
    // screw.
    return {ref(kScrewdriverTable, left ? pic::kScrewdriverLeft : pic::kScrewdriverRight), target.x - tip.x,
            target.y - tip.y, kScrewdriverWidth, kScrewdriverHeight};
}

PlacedPicture multimeterFace() {
    return {ref(kMultimeterFaceTable, 1), 0, 0, kMultimeterFaceWidth, kMultimeterFaceHeight};
}

PlacedPicture multimeterScrew(int frame) {
    return {ref(kMultimeterScrewTable, frameOrFirst(frame, 10)), 182, 262, kMultimeterScrewPictureSize,
            kMultimeterScrewPictureSize};
}

PlacedPicture multimeterSelector(int position) {
    return {ref(kMultimeterSelectorTable, frameOrFirst(position, 20)), 117, 384,
            kMultimeterSelectorPictureSize, kMultimeterSelectorPictureSize};
}
