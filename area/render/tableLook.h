#pragma once
// How each kind of component looks on the experiment table, as the renderer needs it: which
// picture shows the record's state, its size, where the label, the needle, the slider, the clips,
// the probes and the callouts go.
#include "model/records.h"
#include "platform/canvas.h"

#include <array>
#include <string>

// The picture of the record's kind and state, and the box it is drawn into (the hit box).
struct ComponentPicture {
    std::string name; // what it shows, e.g. "lamp-bright"
    PictureRef picture;
    int width = 0;
    int height = 0;
};
ComponentPicture componentPicture(const ComponentRecord& c);

// Top-left of the component's label on the table.
Point labelPosition(const ComponentRecord& c);

// The needle of a pointer meter or of the multimeter on the table.
struct NeedleLook {
    Point pivot;
    int length = 0;
    int colour = 0;
};
NeedleLook tableNeedle(const ComponentRecord& c);

// The rheostat's slider: its picture's top-left for the record's position (0..100 %).
struct OverlayPicture {
    std::string name;
    PictureRef picture;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
OverlayPicture rheostatSlider(const ComponentRecord& c);
// The rheostat's four terminal letters and their places (A and B at the coil's ends, C and D at
// the ends of the slider bar).
struct TerminalLetter {
    const char* letter;
    Point at;
};
std::array<TerminalLetter, 4> rheostatLetters(const ComponentRecord& c);

// The test bench's two clips at their x (state1 and state2, from the bench's left edge) and the
// colour of its metal wire.
OverlayPicture benchClip(const ComponentRecord& c, int which);
int benchWireColour(int metal);
struct Segment {
    Point from;
    Point to;
};
Segment benchWire(const ComponentRecord& c);

// The heating flask's thermometer callout and the column of its thermometer for a temperature
// (held to the scale of 0..80 degrees).
OverlayPicture flaskCallout(const ComponentRecord& c);
Segment thermometerColumn(const ComponentRecord& c, double temperature);

// The fire over a shorted supply.
OverlayPicture supplyFire(const ComponentRecord& supply);

// A multimeter probe: its metal tip and its handle (a 45 degree band from 12 to 80 pixels beyond
// the tip), and the socket on the meter its cable comes from. which: 1 red, 2 black.
struct ProbeLook {
    Segment tip;
    Segment handle;
    Point socket;
    int colour = 0;
};
ProbeLook probeLook(const ComponentRecord& multimeter, int which);
