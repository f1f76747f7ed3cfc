#pragma once
// Experiments built in code on the table's model (g_components, g_wires) for the diagram's
// tests: a set of named classroom circuits and small ones wired at random.
#include "model/kind.h"

#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// Adds parts with the component box's defaults and joins their terminals with wires.
class Bench {
  public:
    // Clears the model and places the supply ("电源1"). The new parts' ids and labels follow the
    // box ("电灯1" "L1", ...).
    Bench();
    // Returns the new part's id; state1 >= 0 overrides the default first state.
    std::string add(Kind kind, int state1 = -1);
    // Terminal texts: id + mark ("∧"/"∨"), or the halves "左∧" "左∨" "右∧" "右∨".
    void wire(const std::string& from, const std::string& to);
    // Wires the parts in a row from the supply's ∧ back to its ∨, each entered at ∧.
    void series(const std::vector<std::string>& parts);
};

struct Experiment {
    const char* name;
    std::function<void(Bench&)> build;
    const char* marker = ""; // a block the folds must make on the way, when the case is about it
};

// Series, parallel, bridge, rheostats, double-throw switches, meters, floating and shorted parts.
const std::vector<Experiment>& diagramExperiments();

// Places a supply, up to three three-terminal parts and one to five two-terminal parts (binding
// posts among them) and wires their terminals into two to five nets at random (an end is left
// unwired now and then).
// Returns the wiring as text, for a failure message.
std::string wireAtRandom(std::mt19937& rng);
// Eleven parts or more nested as networks that fold (series, parallel, bridges, double-throw
// switches choosing or in staircases, potentiometers, parts hung or shorted), closed through the
// supply. Returns the wiring as text.
std::string wireNestedAtRandom(std::mt19937& rng);
