/*
 * Works out the board drawing's nets in two ways so they can be compared. One uses union-find over
 * the junction records, recast as an equivalent table circuit so that the shared expectedNets
 * routine names the nets. The other builds the simplified diagram onto a recording canvas and
 * reads the picture back. netsOfDrawing swaps g_components and g_wires while it runs and then puts
 * them back.
 */
#include "board/qt/drawingNets.h"

#include "diagram/builder/buildSimplifiedDiagram.h"
#include "diagram/endToEnd/circuitNets.h"
#include "model/globals.h"

#include <functional>
#include <map>

Nets netsOfDrawing() {
    // Every junction joins what it lists; a wire joins the junctions at its two ends.
    std::map<std::string, std::string> parent;
    // A find that compresses paths; a name not yet in the map is its own root.
    std::function<std::string(const std::string&)> find = [&](const std::string& a) -> std::string {
        auto it = parent.find(a);
        if (it == parent.end() || it->second == a) return a;
        return it->second = find(it->second);
    };
    auto join = [&](const std::string& a, const std::string& b) {
        parent.emplace(a, a);
        parent.emplace(b, b);
        // Points one root at the other; joining two names already in the same set changes nothing.
        parent[find(a)] = find(b);
    };
    for (const JunctionRecord& j : g_boardJunctions) {
        const std::string here = "j" + std::to_string(j.point.col) + "," + std::to_string(j.point.row);
        for (int id : j.wiresStarting)
            join(here, "w" + std::to_string(id));
        for (int id : j.wiresEnding)
            join(here, "w" + std::to_string(id));
        for (const std::string& t : j.terminals)
            join(here, "t" + t);
    }
    // The same circuit as an experiment: a wire from each terminal to the first of its net.
    const auto components = g_components;
    const auto wires = g_wires;
    g_components = g_boardComponents;
    g_wires.clear();
    std::map<std::string, std::string> firstOfNet;
    // The map is ordered by key, so the first terminal met in each set, in string order, becomes
    // the hub the others are wired to.
    for (const auto& [key, unused] : parent) {
        if (key[0] != 't') continue;
        const std::string terminal = key.substr(1);
        auto [first, isNew] = firstOfNet.emplace(find(key), terminal);
        if (isNew) continue;
        WireRecord w;
        w.start = first->second;
        w.end = terminal;
        g_wires.append(w);
    }
    Nets nets = expectedNets();
    g_components = components;
    g_wires = wires;
    return nets;
}

DrawingReading readDiagramOfDrawing() {
    RecordingCanvas canvas(2000, 2000);
    FixedCanvasSurface surface(canvas);
    // A non-zero result from the builder gives an empty reading.
    if (buildSimplifiedDiagram(2, surface) != 0) return {};
    return readDrawing(canvas);
}
