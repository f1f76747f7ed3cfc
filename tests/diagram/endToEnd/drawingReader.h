#pragma once
// Reads a simplified diagram drawn on a RecordingCanvas back as a circuit, the way a reader of
// the picture would, to the pixel: black lines join where an end of one lies on another, except
// where four ways meet without a dot (a crossing); a part's terminals are where its leads start
// (cx ∓ 15 on its row) and, for a three-terminal part, where its stub ends (cx, cy ∓ 10); a
// numbered grey mark joins the terminal it stands on to the floating part listed under that number.
#include "platform/recordingCanvas.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// A net is the multiset of the terminal names on it; a circuit is the multiset of its nets.
using NetNames = std::multiset<std::string>;
using Nets = std::multiset<NetNames>;

// Terminal names: the part's label (the supply: "电源"), with "+"/"-" on the two ends of a
// polarised symbol (supply, meters, diode) as its picture shows them, "◎" on the stub of a
// three-terminal part drawn with one, and "*" on the throw a double-throw switch's blade rests on
// (drawn with the pole's stub, or with the pole free between its two throws).
struct DrawingReading {
    Nets nets;
    std::map<std::string, int> drawn;                        // pictures drawn per part name
    std::vector<std::pair<std::string, NetNames>> looseEnds; // line ends that meet nothing, and their nets
    std::vector<std::string> linesThroughParts;              // lines crossing a symbol's picture
    std::vector<std::string> missingDots;                    // three ways meeting without a dot
    std::vector<std::string> strayDots;                      // dots where fewer than three ways meet
    std::vector<std::string> unreadMarks; // marks with no listed part, or listed parts with no mark
};

DrawingReading readDrawing(const RecordingCanvas& canvas);

std::string describe(const Nets& nets);
