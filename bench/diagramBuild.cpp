// The simplified diagram of a 40-component experiment with six rheostats and four double-throw
// switches: the whole build (preparation, classification, fix-point loop, layout, drawing).
#include "diagram/builder/buildSimplifiedDiagram.h"
#include "diagram/builder/diagramPlan.h"
#include "model/globals.h"
#include "platform/recordingCanvas.h"

#include <benchmark/benchmark.h>

namespace {

class ExperimentBuilder {
  public:
    void part(const std::string& id, Kind kind) {
        ComponentRecord p;
        p.id = id;
        p.kind = kind;
        p.label = id;
        g_components.append(p);
    }
    void wire(const std::string& a, const std::string& b) {
        WireRecord w;
        w.start = a;
        w.end = b;
        g_wires.append(w);
    }
    // A two-terminal part in series with what came before.
    void series(const std::string& id, Kind kind) {
        part(id, kind);
        wire(at, id + "∧");
        at = id + "∨";
    }
    std::string at = "电源1∧";
};

// Sections in series around the supply, each a shape a teacher would wire.
void buildExperiment() {
    resetModel();
    ExperimentBuilder e;
    e.part("电源1", Kind::PowerSupply);
    e.series("开关1", Kind::Switch);
    e.series("理想电流表1", Kind::DoubleAmmeter);
    // A rheostat used as a variable resistor (slider to one end).
    e.part("变阻器1", Kind::Rheostat);
    e.wire(e.at, "变阻器1左∧");
    e.at = "变阻器1左∨";
    // A potentiometer feeding a lamp from its slider.
    e.part("变阻器2", Kind::Rheostat);
    e.part("电灯1", Kind::Lamp);
    e.wire(e.at, "变阻器2左∧");
    e.wire("变阻器2左∨", "电灯1∧");
    e.wire("电灯1∨", "变阻器2右∨");
    e.at = "变阻器2右∨";
    // Two staircase circuits: double-throw switches joined throw to throw, straight and crossed.
    for (const auto& [a, b, crossed] :
         {std::tuple{"双掷开关1", "双掷开关2", false}, {"双掷开关3", "双掷开关4", true}}) {
        e.part(a, Kind::DoubleThrow);
        e.part(b, Kind::DoubleThrow);
        e.wire(e.at, std::string(a) + "左∨");
        e.wire(std::string(a) + "左∧", std::string(b) + (crossed ? "右∨" : "左∧"));
        e.wire(std::string(a) + "右∨", std::string(b) + (crossed ? "左∧" : "右∨"));
        e.at = std::string(b) + "左∨";
    }
    // Lamps, a bell and a motor in parallel, with a voltmeter across them.
    const std::string left = e.at;
    e.series("电灯2", Kind::Lamp);
    const std::string right = e.at;
    for (const auto& [id, kind] : {std::pair{"电灯3", Kind::Lamp},
                                   {"电铃1", Kind::Bell},
                                   {"电动机1", Kind::Motor},
                                   {"理想电压表1", Kind::DoubleVoltmeter}}) {
        e.part(id, kind);
        e.wire(left, std::string(id) + "∧");
        e.wire(std::string(id) + "∨", right);
    }
    // A bridge of five resistors.
    const std::string top = e.at;
    for (int i = 1; i <= 5; ++i)
        e.part("电阻" + std::to_string(i), Kind::Resistor);
    e.wire(top, "电阻1∧");
    e.wire(top, "电阻4∧");
    e.wire("电阻1∨", "电阻2∧");
    e.wire("电阻4∨", "电阻5∧");
    e.wire("电阻1∨", "电阻3∧");
    e.wire("电阻3∨", "电阻4∨");
    e.wire("电阻2∨", "电阻5∨");
    e.at = "电阻2∨";
    // A rheostat with a resistor across its ends, and one with a lamp from slider to end.
    e.part("变阻器3", Kind::Rheostat);
    e.part("电阻6", Kind::Resistor);
    e.wire(e.at, "变阻器3左∧");
    e.wire("变阻器3左∧", "电阻6∧");
    e.wire("电阻6∨", "变阻器3右∨");
    e.wire("变阻器3左∨", "变阻器3右∨");
    e.at = "变阻器3右∨";
    // Two rheostats side by side, their sliders joined and led through a lamp to their far ends.
    e.part("变阻器4", Kind::Rheostat);
    e.part("变阻器5", Kind::Rheostat);
    e.part("电灯4", Kind::Lamp);
    e.wire(e.at, "变阻器4左∧");
    e.wire(e.at, "变阻器5左∧");
    e.wire("变阻器4左∨", "变阻器5左∨");
    e.wire("变阻器4左∨", "电灯4∧");
    e.wire("电灯4∨", "变阻器4右∨");
    e.wire("变阻器4右∨", "变阻器5右∨");
    e.at = "变阻器5右∨";
    // A rheostat as a fixed resistor with its slider free.
    e.part("变阻器6", Kind::Rheostat);
    e.wire(e.at, "变阻器6左∧");
    e.at = "变阻器6右∨";
    for (int i = 7; i <= 9; ++i)
        e.series("电阻" + std::to_string(i), Kind::Resistor);
    e.series("二极管1", Kind::Diode);
    e.series("理想电流计1", Kind::Galvanometer);
    e.series("电阻箱1", Kind::ResistanceBox);
    e.series("开关2", Kind::Switch);
    e.series("电灯5", Kind::Lamp);
    // Two resistors in parallel, two lamps and a bell in series, met at a binding post.
    const std::string from = e.at;
    e.part("电阻10", Kind::Resistor);
    e.part("电阻11", Kind::Resistor);
    for (const char* r : {"电阻10", "电阻11"}) {
        e.wire(from, std::string(r) + "∧");
        e.wire(std::string(r) + "∨", "接线柱1∧");
    }
    e.part("接线柱1", Kind::BindingPost);
    e.at = "接线柱1∧";
    e.series("电灯6", Kind::Lamp);
    e.series("电灯7", Kind::Lamp);
    e.series("电铃2", Kind::Bell);
    e.wire(e.at, "电源1∨");
}

void BM_DiagramBuild(benchmark::State& state) {
    buildExperiment();
    if (planSimplifiedDiagram(1).outcome != DiagramOutcome::Drawn || g_components.count() != 40) {
        state.SkipWithError("the benchmark circuit does not fold into a diagram");
        return;
    }
    RecordingCanvas canvas(2000, 2000);
    FixedCanvasSurface surface(canvas);
    for (auto _ : state) {
        canvas.reset();
        benchmark::DoNotOptimize(buildSimplifiedDiagram(1, surface));
    }
}
BENCHMARK(BM_DiagramBuild)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
