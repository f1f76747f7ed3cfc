// The table saved as a picture at the largest size a BMP file holds at the table's full width
// (50000 x 14316 canvas pixels, a file of 2 GiB): the full table of the tests with its
// annotations at the top left and one annotation far off at the bottom right, drawn band by band
// into a temporary file. The counters give the process's peak memory and how much the export
// added to it.
#include "app/tablePicture.h"
#include "platform/qt/bmpWriter.h"
#include "tableBench.h"

#include <QSaveFile>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace {

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

void BM_LargestTablePicture(benchmark::State& state) {
    fullTableAt(1);
    addFullTableAnnotations();
    AnnotationRecord far;
    far.x = 49700;
    far.y = 14200;
    far.lineHeight = 22;
    far.font.size = 14;
    far.text = "远处的标注";
    g_annotations.append(far);
    const QSize size(50000, tallestBmpPicture(50000));
    QTemporaryDir dir;
    const double before = peakMegabytes();
    for (auto _ : state) {
        QSaveFile file(dir.filePath(QStringLiteral("table.bmp")));
        if (!file.open(QIODevice::WriteOnly) ||
            !writeBmpInBands(file, size, bmpBandRows(size.width()), drawTableBand) || !file.commit())
            state.SkipWithError("the picture was not written");
    }
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["added_MB"] = peakMegabytes() - before;
    state.counters["file_MB"] = static_cast<double>(bmpFileBytes(size)) / (1 << 20);
}

BENCHMARK(BM_LargestTablePicture)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
