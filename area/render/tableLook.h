#pragma once
// How each kind of component looks on the experiment table, as the renderer draws it: the
// picture of the record's state and the pictures and marks drawn over it, all placed in canvas
// pixels from the shared geometry table.
#include "model/records.h"
#include "platform/canvas.h"

#include <optional>
#include <string>
#include <vector>

// A picture of a table placed on the canvas.
struct PlacedPicture {
    PictureRef picture;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The record's main picture at its hit box; nothing for an unknown kind or supply variant.
std::optional<PlacedPicture> componentLook(const ComponentRecord& c);

// Top-left of the component's label on the canvas.
Point labelPosition(const ComponentRecord& c);

struct Segment {
    Point from;
    Point to;
};

// The visible part of a pointer meter's or the multimeter's needle on the table at an angle
// (degrees); nothing when the tip is under the dial's cover.
std::optional<Segment> tableNeedle(const ComponentRecord& c, double angleDeg);

// The pointer on the multimeter's selector knob, for its position.
Segment selectorPointer(const ComponentRecord& multimeter);

// The rheostat's slider at its position, and its four terminal letters.
PlacedPicture rheostatSlider(const ComponentRecord& c);
struct TerminalLetter {
    std::string letter;
    Point at;
};
std::vector<TerminalLetter> rheostatLetters(const ComponentRecord& c);

// The test bench's clips (1 the ∧ clip, 2 the ∨ clip) at their x.
PlacedPicture benchClip(const ComponentRecord& c, int which);

// The heating flask's thermometer column (on the flask itself) and, while shown, its callout
// and the callout's column; temperatures are held to the 0..80 degree scale.
struct Column {
    Segment line;
    int width = 0;
};
Column flaskColumn(const ComponentRecord& c);
PlacedPicture flaskCallout(const ComponentRecord& c);
Column calloutColumn(const ComponentRecord& c);
Segment calloutLeader(const ComponentRecord& c);
// The heater's resistance as written on the plaque of the flask's base (where a double-click edits it).
std::string flaskHeaterText(const ComponentRecord& c);

// The fire over a shorted supply.
PlacedPicture supplyFire(const ComponentRecord& supply);

// A multimeter probe (1 red, 2 black): its picture with the tip on the record's tip point, the
// socket its lead leaves the meter from, and where the lead joins the probe.
struct ProbeLook {
    PlacedPicture picture;
    Point socket;
    Point cableEnd;
    int leadColour = 0;
};
ProbeLook probeLook(const ComponentRecord& multimeter, int which);
