/*
 * Builds, once, the list of every picture the program draws and tells how each is made. The
 * component table comes first, from per-kind drawings sized by the kinds' geometry. The window
 * tables follow: dial faces and zero screws, the screwdriver, the multimeter face, selector and
 * screw, the resistance-box face and knobs, the icons and the cursors. TableBuilder appends
 * entries to a vector held by reference, and keep stores drawing names built at run time so the
 * entries' string_views stay valid. pictureSources caches the result in a static, and
 * pictureSourcesOf picks out one table's entries from it.
 */
#include "resources/pictureSources.h"

#include "area/geometry/componentGeometry.h"
#include "area/render/pictureCatalog.h"

#include <algorithm>
#include <array>
#include <deque>
#include <string>

namespace {

// Only appends to the vector it was given, so that vector must outlive the builder; it never
// reorders or removes entries.
class TableBuilder {
  public:
    explicit TableBuilder(std::vector<PictureSource>& out) : out_(out) {}

    // One picture of a table, at the size of a kind's picture box.
    void kind(std::string_view table, int number, std::string_view drawing, Kind kind, int variant = -1) {
        // When the kind has no geometry (a null pointer) the picture gets a 0 x 0 size instead of
        // failing.
        const KindGeometry* g = kindGeometry(kind, variant);
        sized(table, number, drawing, g ? g->width : 0, g ? g->height : 0);
    }
    void sized(std::string_view table, int number, std::string_view drawing, int w, int h,
               std::vector<PictureLayer> more = {}) {
        // A plain picture has a transparent background (-1) and one unturned layer; the layers in
        // `more` are drawn over it in the order given.
        PictureSource s{table, number, w, h, -1, {{drawing}}};
        for (auto& l : more)
            s.layers.push_back(l);
        out_.push_back(std::move(s));
    }
    // `count` frames of one drawing, frame n turned by angle(n) about the centre; the light
    // drawing, when given, goes over every frame unturned so the light keeps its direction.
    template <class Angle>
    void turned(std::string_view table, std::string_view drawing, std::string_view light, int count, int w,
                int h, double cx, double cy, Angle angle, int background = -1) {
        // Frames are numbered from 1, and angle receives that number; with screwTurn, frame 1 is
        // unturned and frame 10 is turned by 324°.
        for (int n = 1; n <= count; ++n) {
            PictureSource s{table, n, w, h, background, {{drawing, angle(n), cx, cy, false}}};
            // The light layer gets no angle, so it stays fixed while the drawing under it turns.
            if (!light.empty()) s.layers.push_back({light});
            out_.push_back(std::move(s));
        }
    }

  private:
    std::vector<PictureSource>& out_;
};

// Indexed by lamp state 0..5; both lamp kinds use these drawings.
constexpr std::array kLampStates{"lamp-dark",   "lamp-red-filament", "lamp-low",
                                 "lamp-bright", "lamp-dazzling",     "lamp-burnt"};
constexpr std::array kDiodeColours{"red", "yellow", "blue"};
// Indexed by metal number minus one, so metals 1..5 map to entries 0..4.
constexpr std::array kMetals{"test-bench-nichrome", "test-bench-constantan", "test-bench-iron",
                             "test-bench-aluminium", "test-bench-copper"};
// Passed as the knob frames' background, in the 0x00BBGGRR form that renderInto decodes.
constexpr int kResistanceBoxPanel = 0x24201F; // the face's panel colour around the knobs

// Names of drawings put together from parts, kept alive for the string_views of the table
// (a deque never moves its elements).
std::string_view keep(std::string name) {
    // push_back on a deque never moves the strings already stored, so every view returned earlier
    // stays valid; the static keeps them for the whole run. Equal names are stored again as
    // separate strings.
    static std::deque<std::string> names;
    names.push_back(std::move(name));
    return names.back();
}

void componentTable(std::vector<PictureSource>& out) {
    TableBuilder b(out);
    const auto T = kComponentTable;
    // 8 variants x 2 polarities gives 16 supply pictures. Variant 0 is the high-energy battery,
    // 1..4 are dry cells and 5..7 are storage cells counted from 1; for example variant 6 with
    // polarity 1 gives "storage-cells-2-front-minus".
    for (int variant = 0; variant <= 7; ++variant)
        for (int polarity = 0; polarity <= 1; ++polarity) {
            std::string name;
            if (variant == 0)
                name = polarity ? "battery-high-energy-plus-right" : "battery-high-energy-plus-left";
            else if (variant <= 4)
                name = "dry-cells-" + std::to_string(variant) + (polarity ? "-plus-right" : "-plus-left");
            else
                name = "storage-cells-" + std::to_string(variant - 4) +
                       (polarity ? "-front-minus" : "-front-plus");
            // The picture number comes from supplyPicture, and the size comes from the geometry of
            // that particular variant.
            b.kind(T, supplyPicture(variant, polarity), keep(name), Kind::PowerSupply, variant);
        }
    b.kind(T, pic::kSwitchOpen, "switch-open", Kind::Switch);
    b.kind(T, pic::kSwitchClosed, "switch-closed", Kind::Switch);
    b.kind(T, pic::kBindingPost, "binding-post", Kind::BindingPost);
    // Each motor frame draws the body unturned, with the rotor turned 30° per frame about (82,
    // 48); the third frame turns it 60°.
    const KindGeometry* motor = kindGeometry(Kind::Motor);
    for (int frame = pic::kMotorFirstFrame; frame <= pic::kMotorLastFrame; ++frame)
        out.push_back(
            {T,
             frame,
             motor->width,
             motor->height,
             -1,
             {{"motor-body"}, {"motor-rotor", 30.0 * (frame - pic::kMotorFirstFrame), 82, 48, false}}});
    // Indexed by state 0..3, which is also the offset from pic::kDoubleThrow.
    constexpr std::array throws{"double-throw-left-open", "double-throw-left-closed",
                                "double-throw-right-open", "double-throw-right-closed"};
    for (int state = 0; state <= 3; ++state)
        b.kind(T, pic::kDoubleThrow + state, throws[state], Kind::DoubleThrow);
    // These are the ordinary lamp's six pictures, numbered by lampPicture with false.
    for (int state = 0; state <= 5; ++state)
        b.kind(T, lampPicture(state, false), kLampStates[state], Kind::Lamp);
    // The temperature lamp reuses the same six lamp drawings at its own box size and adds a badge
    // layer on top of each.
    const KindGeometry* lamp = kindGeometry(Kind::TemperatureLamp);
    for (int state = 0; state <= 5; ++state)
        b.sized(T, lampPicture(state, true), kLampStates[state], lamp->width, lamp->height,
                {{"temperature-lamp-badge"}});
    b.kind(T, pic::kBellStill, "bell-still", Kind::Bell);
    b.kind(T, pic::kBellRinging, "bell-ringing", Kind::Bell);
    b.kind(T, pic::kResistorIntact, "resistor", Kind::Resistor);
    b.kind(T, pic::kResistorBroken, "resistor-broken", Kind::Resistor);
    b.kind(T, pic::kResistanceBox, "resistance-box", Kind::ResistanceBox);
    b.kind(T, pic::kRheostat, "rheostat", Kind::Rheostat);
    // The slider is not a kind, so its size comes from kRheostatSlider.
    b.sized(T, pic::kRheostatSlider, "rheostat-slider", kRheostatSlider.pictureWidth,
            kRheostatSlider.pictureHeight);
    b.kind(T, pic::kGalvanometer, "galvanometer", Kind::Galvanometer);
    b.kind(T, pic::kAmmeterSingle, "ammeter", Kind::Ammeter);
    b.kind(T, pic::kAmmeterDouble, "ammeter-double-range", Kind::DoubleAmmeter);
    b.kind(T, pic::kVoltmeterSingle, "voltmeter", Kind::Voltmeter);
    b.kind(T, pic::kVoltmeterDouble, "voltmeter-double-range", Kind::DoubleVoltmeter);
    b.kind(T, pic::kMultimeter, "multimeter", Kind::Multimeter);
    b.sized(T, pic::kRedProbe, "probe-red", kProbePictureSize, kProbePictureSize);
    b.sized(T, pic::kBlackProbe, "probe-black", kProbePictureSize, kProbePictureSize);
    // 3 colours x lit/dark x 2 polarities gives 12 pictures, and the geometry is picked by
    // polarity. For example colour 1, lit 1, polarity 0 gives "diode-yellow-lit-anode-left".
    for (int colour = 0; colour <= 2; ++colour)
        for (int lit = 0; lit <= 1; ++lit)
            for (int polarity = 0; polarity <= 1; ++polarity) {
                std::string name = std::string("diode-") + kDiodeColours[colour] + (lit ? "-lit" : "-dark") +
                                   (polarity ? "-anode-right" : "-anode-left");
                const KindGeometry* g = kindGeometry(Kind::Diode, -1, polarity);
                b.sized(T, diodePicture(colour, lit != 0, polarity), keep(name), g->width, g->height);
            }
    // Metals are numbered 1..5 here, matching benchPicture's argument.
    for (int metal = 1; metal <= 5; ++metal)
        b.kind(T, benchPicture(metal), kMetals[metal - 1], Kind::TestBench);
    b.sized(T, pic::kFirstClip, "bench-clip-first", kBenchClips.pictureWidth, kBenchClips.pictureHeight);
    b.sized(T, pic::kSecondClip, "bench-clip-second", kBenchClips.pictureWidth, kBenchClips.pictureHeight);
    b.kind(T, pic::kFlask, "flask", Kind::HeatingFlask);
    b.kind(T, pic::kFlaskHeating, "flask-heating", Kind::HeatingFlask);
    b.sized(T, pic::kThermometerCallout, "thermometer-callout", kFlaskCalloutWidth, kFlaskCalloutHeight);
    b.sized(T, pic::kFire, "fire", kFireWidth, kFireHeight);
}

// Every call names its table as the first argument; the tables are written one after another, each
// in number order.
void windowTables(std::vector<PictureSource>& out) {
    TableBuilder b(out);
    b.sized(kDialFaceTable, pic::kGalvanometerDial, "dial-galvanometer", kDialFaceWidth, kDialFaceHeight);
    b.sized(kDialFaceTable, pic::kAmmeterDial, "dial-ammeter", kDialFaceWidth, kDialFaceHeight);
    b.sized(kDialFaceTable, pic::kVoltmeterDial, "dial-voltmeter", kDialFaceWidth, kDialFaceHeight);
    const int screw = kDialScrewFrameSize;
    // Turns 36° per frame from 0 at frame 1, so ten frames cover a full circle. The dial screw,
    // the multimeter screw and the resistance-box knobs all use it.
    auto screwTurn = [](int frame) { return 36.0 * (frame - 1); };
    // The screw frames are square and turn about their centre, half the frame size on each axis.
    b.turned(kDialScrewTable, "zero-screw", "zero-screw-light", 10, screw, screw, screw / 2.0, screw / 2.0,
             screwTurn);
    b.sized(kScrewdriverTable, pic::kScrewdriverLeft, "screwdriver", kScrewdriverWidth, kScrewdriverHeight);
    // The right-hand screwdriver is the same drawing mirrored, with no turn, so no second drawing
    // is needed.
    out.push_back({kScrewdriverTable,
                   pic::kScrewdriverRight,
                   kScrewdriverWidth,
                   kScrewdriverHeight,
                   -1,
                   {{"screwdriver", 0, 0, 0, true}}});
    b.sized(kMultimeterFaceTable, 1, "multimeter-face", kMultimeterFaceWidth, kMultimeterFaceHeight);
    const int sel = kMultimeterSelectorPictureSize;
    // 20 selector frames, each turned by multimeterSelectorAngleDeg of its frame number.
    b.turned(kMultimeterSelectorTable, "multimeter-selector", "multimeter-selector-light", 20, sel, sel,
             sel / 2.0, sel / 2.0, multimeterSelectorAngleDeg);
    const int mscrew = kMultimeterScrewPictureSize;
    b.turned(kMultimeterScrewTable, "zero-screw", "zero-screw-light", 10, mscrew, mscrew, mscrew / 2.0,
             mscrew / 2.0, screwTurn);
    b.sized(kResistanceBoxFaceTable, 1, "resistance-box-face", kResistanceBoxFaceWidth,
            kResistanceBoxFaceHeight);
    // Picture k shows digit k - 1 at the bottom: the knob turned clockwise by 36° per digit.
    b.turned(kResistanceBoxKnobTable, "decade-knob", "decade-knob-light", 10, kResistanceBoxKnobSize,
             kResistanceBoxKnobSize, kResistanceBoxKnobCentre.x, kResistanceBoxKnobCentre.y, screwTurn,
             kResistanceBoxPanel);
    // The icons are 12 x 12, and the cursors 32 x 32, which is the size their hot spots are given
    // in.
    b.sized(kIconTable, pic::kCheckMark, "check-mark", 12, 12);
    b.sized(kIconTable, pic::kQuestionMark, "question-mark", 12, 12);
    b.sized(kCursorTable, pic::kBrushCursor, "cursor-brush", 32, 32);
    b.sized(kCursorTable, pic::kEraserCursor, "cursor-eraser", 32, 32);
}

std::vector<PictureSource> buildSources() {
    std::vector<PictureSource> all;
    std::vector<PictureSource> component;
    componentTable(component);
    // The component table is built by kind; put it in number order.
    std::sort(component.begin(), component.end(),
              [](const PictureSource& a, const PictureSource& b) { return a.number < b.number; });
    all = std::move(component);
    windowTables(all);
    return all;
}

} // namespace

const std::vector<PictureSource>& pictureSources() {
    // Built on the first call (a function-local static, initialised once), so the pointers handed
    // out by pictureSourcesOf stay valid for the whole run.
    static const std::vector<PictureSource> sources = buildSources();
    return sources;
}

std::vector<const PictureSource*> pictureSourcesOf(std::string_view table) {
    // A linear scan over every source; the result keeps the order of pictureSources and points
    // into its static vector.
    std::vector<const PictureSource*> out;
    for (const auto& s : pictureSources())
        if (s.table == table) out.push_back(&s);
    return out;
}
