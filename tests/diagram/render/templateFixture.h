#pragma once
// Draws a template into a recording BlockDrawer with members of chosen sizes, at the element's
// natural size, and reads back where its lines end and where its members' terminals are.
#include "diagram/render/templateTable.h"

#include <string>
#include <vector>

struct PlacedMember {
    std::string terminal;
    double x = 0, y = 0;
    double w = 0, h = 0;
    int stubDown = -1;
    bool threeTerminal = false;
    std::string side;
};

struct Segment {
    int x1, y1, x2, y2;
};

class RecordingDrawer : public BlockDrawer {
  public:
    std::vector<PlacedMember> members;
    std::vector<Segment> lines;
    std::vector<std::pair<int, int>> dots;
    void place(const std::string& t, double x, double y, double w, double h, int stub,
               const std::string* side) override {
        members.push_back({t, x, y, w, h, stub, side != nullptr, side ? *side : std::string()});
    }
    void hLine(int x1, int x2, int y) override { lines.push_back({x1, y, x2, y}); }
    void vLine(int x, int y1, int y2) override { lines.push_back({x, y1, x, y2}); }
    void dot(int x, int y) override { dots.emplace_back(x, y); }
};

struct MemberSize {
    double w = 1.0, h = 1.0;
};

// A virtual element of the marker whose members are virtual elements of the given sizes (their
// texts end in ○ for the members the template places with a side, else in ∧), drawn entered at
// `entry` (or, for a three-terminal template, with stubDown and side) in a cell of `scale`
// pixels per unit at the natural size.
struct TemplateDrawing {
    RecordingDrawer drawer;
    TemplateCall call;
    VirtualElementTable table;
    TextList members, sides;
};

// Fills the drawing; returns false when the marker has no template.
bool drawTemplate(const std::string& marker, const std::vector<MemberSize>& sizes, const std::string& entry,
                  int stubDown, const std::string& side, double scale, TemplateDrawing& out);

// Natural size of a template for these member sizes (the code templates included).
bool naturalSize(const std::string& marker, const std::vector<MemberSize>& sizes, double& w, double& h);
// Member count a template expects (code templates: a typical count).
int expectedMembers(const std::string& marker);
// Which members a data template places with a side option (1-based flags, index 0 unused).
std::vector<bool> threeTerminalMembers(const std::string& marker, int count);

// The terminals a drawing joins: each group holds the names of the terminals on one net
// ("m2∧", "m1○", "m1◎", and "∧"/"∨" or "○"/"●"/"◎" for the element's own terminals). Members
// are named by position, whatever end they were entered at.
std::vector<std::vector<std::string>> drawnNets(const TemplateDrawing& d, bool threeTerminalElement);
// Line ends that meet no terminal and no other line, as "x,y" texts.
std::vector<std::string> looseLineEnds(const TemplateDrawing& d, bool threeTerminalElement);
