/*
 * Builds test boards and reads them back. resetTestBoard clears the board's globals, and putPart
 * and putWire write parts and wires straight into those globals without connecting anything. The
 * describe functions print wires and junctions as text for exact comparison. boardProblems walks
 * the junctions, stored wires, wire in progress and selection and returns one line per broken
 * rule, so a test can compare it with "" after any step.
 */
#include "board/boardFixture.h"

#include "board/model/boardGrid.h"
#include "board/model/boardState.h"
#include "board/model/boxEntries.h"
#include "board/model/connectivity.h"
#include "model/globals.h"

#include <set>
#include <sstream>

// Resets the model and the view, then the tool, then builds the grid for a 621 x 502 canvas; every
// board test starts from this size.
void resetTestBoard() {
    resetBoardModel();
    resetBoardView();
    g_boardTool = Tool::select();
    updateBoardGrid(621, 502);
}

// The part's id is the kind's id base followed by the next value of the kind's counter slot, so
// two parts of one kind put in turn get 1 and 2. A code of 0 takes the kind's initial code
// instead.
int putPart(Kind kind, int col, int row, int code) {
    const BoardBoxEntry* entry = boardEntryOfKind(kind);
    int& counter = g_boardKindCounters[static_cast<std::size_t>(entry->counterSlot)];
    ComponentRecord c;
    c.id = std::string(entry->idBase) + std::to_string(++counter);
    c.label = c.id;
    c.kind = kind;
    c.x = col;
    c.y = row;
    c.pictureNumber = code ? code : entry->initialCode;
    return g_boardComponents.append(c);
}

// Bumps g_boardMaxWireId before taking it, so ids start at 1 after a reset and the counter always
// equals the id just returned.
int putWire(std::initializer_list<GridPoint> points) {
    WireRecord w;
    w.id = ++g_boardMaxWireId;
    for (GridPoint p : points)
        w.points.push_back(toWirePoint(p));
    g_boardWires.append(w);
    return w.id;
}

namespace {
template <class List> std::string joined(const List& list) {
    std::ostringstream out;
    bool first = true;
    for (const auto& v : list) {
        out << (first ? "" : ",") << v;
        first = false;
    }
    return out.str();
}

// Looks up the wire being drawn first, but only while drawing and once it has points. Otherwise it
// searches the stored wires, and a null result means no wire has the id.
const WireRecord* wireById(int id) {
    if (g_boardWireInProgress.id == id && g_boardDrawingWire && !g_boardWireInProgress.points.empty())
        return &g_boardWireInProgress;
    for (const WireRecord& w : g_boardWires)
        if (w.id == id) return &w;
    return nullptr;
}

// Whether the terminal text names a terminal of a part that lies on the point.
bool terminalLiesAt(const std::string& text, GridPoint p) {
    // Parts are numbered from 1 to count(). A terminal matches when some side's name equals the
    // text and that side's grid point is p.
    for (int i = 1; i <= g_boardComponents.count(); ++i) {
        const TerminalNames names = terminalNames(i);
        const SymbolBox box{g_boardComponents.at(i).x, g_boardComponents.at(i).y};
        for (Side s : kSides)
            if (names.at(s) == text && box.at(s) == p) return true;
    }
    return false;
}
} // namespace

std::string describeJunctions() {
    std::ostringstream out;
    for (const JunctionRecord& j : g_boardJunctions)
        out << j.point.col << "," << j.point.row << (j.dot ? "*" : "") << ": s=" << joined(j.wiresStarting)
            << " e=" << joined(j.wiresEnding) << " t=" << joined(j.terminals) << "\n";
    return out.str();
}

std::string describeWires() {
    std::ostringstream out;
    for (const WireRecord& w : g_boardWires) {
        out << w.id << ":";
        for (Point p : w.points)
            out << " " << p.x << "," << p.y;
        out << "\n";
    }
    return out.str();
}

std::string boardProblems() {
    // Each rule is checked on its own, so one board can report several problems. The text is empty
    // only when nothing is broken.
    std::ostringstream out;
    std::set<std::pair<int, int>> points;
    for (const JunctionRecord& j : g_boardJunctions) {
        const std::string at =
            "junction " + std::to_string(j.point.col) + "," + std::to_string(j.point.row) + ": ";
        // n counts starting wires, ending wires and terminals together. A junction needs at least
        // two, and a dot exactly when there are three or more; two wires and one terminal, for
        // example, need dot 1.
        const std::size_t n = j.wiresStarting.size() + j.wiresEnding.size() + j.terminals.size();
        if (n < 2) out << at << "fewer than two entries\n";
        if (j.dot != (n >= 3 ? 1 : 0)) out << at << "dot " << j.dot << " with " << n << " entries\n";
        // `points` remembers each junction's point, so a second junction on the same point fails
        // the insert.
        if (!points.insert({j.point.col, j.point.row}).second) out << at << "second junction on the point\n";
        // Building a set from each list and comparing sizes finds an id or terminal that is listed
        // twice.
        if (std::set<int>(j.wiresStarting.begin(), j.wiresStarting.end()).size() != j.wiresStarting.size() ||
            std::set<int>(j.wiresEnding.begin(), j.wiresEnding.end()).size() != j.wiresEnding.size() ||
            std::set<std::string>(j.terminals.begin(), j.terminals.end()).size() != j.terminals.size())
            out << at << "an entry held twice\n";
        for (int id : j.wiresStarting) {
            const WireRecord* w = wireById(id);
            if (!w)
                out << at << "starting wire " << id << " does not exist\n";
            else if (toGridPoint(w->points.front()) != j.point)
                out << at << "wire " << id << " starts elsewhere\n";
        }
        for (int id : j.wiresEnding) {
            const WireRecord* w = wireById(id);
            // Unlike a starting entry, an ending entry that names the wire in progress is reported
            // as a wire that does not exist.
            if (!w || w == &g_boardWireInProgress)
                out << at << "ending wire " << id << " does not exist\n";
            else if (toGridPoint(w->points.back()) != j.point)
                out << at << "wire " << id << " ends elsewhere\n";
        }
        for (const std::string& t : j.terminals)
            if (!terminalLiesAt(t, j.point)) out << at << "terminal " << t << " does not lie here\n";
    }
    std::set<int> ids;
    for (const WireRecord& w : g_boardWires) {
        if (w.points.size() < 2) out << "wire " << w.id << " has fewer than two points\n";
        if (!ids.insert(w.id).second) out << "wire id " << w.id << " used twice\n";
        // Stored ids must lie in 1 to g_boardMaxWireId, so the counter may never fall behind a
        // stored id.
        if (w.id < 1 || w.id > g_boardMaxWireId)
            out << "wire id " << w.id << " beyond the highest handed out\n";
    }
    // The drawing flag and the in-progress points must agree: drawing needs points, and points
    // need drawing.
    if (g_boardDrawingWire && g_boardWireInProgress.points.empty()) out << "drawing a wire without points\n";
    if (!g_boardDrawingWire && !g_boardWireInProgress.points.empty())
        out << "points of a wire not being drawn\n";
    // 0 is allowed as well as 1 to count().
    if (g_boardSelected < 0 || g_boardSelected > g_boardComponents.count()) out << "selection out of range\n";
    return out.str();
}
