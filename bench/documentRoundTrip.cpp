// Save then open a classroom-sized experiment: 60 components, 100 wires, 10 annotations and
// 10 arrows, key derivation included. Run with --benchmark_repetitions to read the median.
#include "model/documentCommands.h"
#include "model/documentModel.h"
#include "model/globals.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

// Builds one supply at index 0 followed by 59 parts that cycle through ten kinds, then 100 wires
// and ten each of annotations and arrows.
Document classroomExperiment() {
    Document d;
    const Kind kinds[] = {Kind::Switch,      Kind::Lamp,  Kind::Resistor,      Kind::ResistanceBox,
                          Kind::Rheostat,    Kind::Motor, Kind::DoubleAmmeter, Kind::DoubleVoltmeter,
                          Kind::BindingPost, Kind::Bell};
    ComponentRecord supply;
    supply.id = "电源1";
    supply.kind = Kind::PowerSupply;
    supply.label = "电源";
    supply.d1 = 6.0;
    d.components.append(supply);
    for (int i = 1; i < 60; ++i) {
        ComponentRecord c;
        // i % 10 picks the kind: i = 1 gives Lamp and i = 10 gives Switch.
        c.kind = kinds[i % 10];
        // The number i differs for every part, so no two ids repeat even where the kind's base
        // does.
        c.id = experimentIdBase(c.kind, true) + std::to_string(i);
        c.label = "R" + std::to_string(i);
        c.labelFlag = 1;
        // The parts step diagonally by (13, 7), each at its own place.
        c.x = 13 * i;
        c.y = 7 * i;
        c.d2 = 10.0 + i / 3.0;
        c.d4 = 6.0;
        d.components.append(c);
    }
    for (int i = 0; i < 100; ++i) {
        WireRecord w;
        // Each wire is an L of three points, along x and then down.
        w.points = {{i, 2 * i}, {i + 40, 2 * i}, {i + 40, 3 * i + 17}};
        w.colour = 0x00FF0000;
        w.start = d.components.at(1 + i % 60).id + "∧";
        w.end = d.components.at(1 + (i * 7 + 3) % 60).id + "∨";
        d.wires.append(w);
    }
    for (int i = 0; i < 10; ++i) {
        AnnotationRecord a;
        a.x = 30 * i;
        // Each text holds a CRLF break, so it is saved as two lines.
        a.text = "注释第" + std::to_string(i) + "行\r\n第二行";
        a.font.face = "WenQuanYi Micro Hei";
        d.annotations.append(a);
        d.arrows.append(ArrowRecord{i % 2, 255, 15, 3, 10 * i, 20, 48, 0});
    }
    return d;
}

void BM_SaveThenOpenExperiment(benchmark::State& state) {
    resetModel();
    // resetModel clears the globals before the document is installed as the one saveDocumentPath
    // writes.
    installDocument(classroomExperiment());
    // The same file in the system temp directory is used by every iteration and removed after the
    // loop.
    const std::string path = (std::filesystem::temp_directory_path() / "varistell-bench.aie").string();
    for (auto _ : state) {
        // Each timed iteration writes the file and then reads it back. If either step fails, the
        // run is marked with an error.
        if (!saveDocumentPath(DocumentKind::Experiment, path) ||
            !openDocumentPath(DocumentKind::Experiment, path))
            state.SkipWithError("round trip failed");
    }
    // The file is removed once, after all iterations.
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveThenOpenExperiment)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

} // namespace
