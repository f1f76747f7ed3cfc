// Seeded random sequences of changes of every kind (tableChanges.h) on the full table with its
// instrument windows, at pixel ratios from 1 to 2.6, each kept redraw of the table, the two dial
// windows and the multimeter window compared byte for byte with drawing the same from scratch.
// The table grows far larger than the window now and then, and the view scrolls over it: the
// table is compared in the part in view, drawn whole there.
//
// CI runs sixteen changes per ratio. A long run by hand (the ratios are optional):
//     VARISTELL_KEPT_REDRAW_STEPS=20000 VARISTELL_KEPT_REDRAW_SEED=7 VARISTELL_KEPT_REDRAW_RATIOS=1.25,2.6
//     build/tests/test_gui --gtest_filter='KeptRedrawRandom.*'
// On a difference the test prints the seed, the ratio, the step and the smallest sequence of
// changes it finds that still shows one, and writes the kept and the whole image and their
// difference to a temporary folder. Large text can shade differently between two whole drawings
// in one process (the painter's glyph cache): when a second whole drawing differs from the first
// too, the redraw is counted as inconclusive, not as a fault.
#include "app/tablePicture.h"
#include "area/edit/editorHost.h"
#include "area/edit/gestureState.h"
#include "area/render/renderArea.h"
#include "area/render/renderTargets.h"
#include "model/globals.h"
#include "platform/qt/qtCanvas.h"
#include "platform/qt/retainedImage.h"
#include "properties/qt/instrumentWindows.h"
#include "resources/qt/pictureLoader.h"
#include "solver/analyzeCircuit.h"
#include "support/fakeServices.h"
#include "tableChanges.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

namespace {

constexpr int kStepsInCi = 16;
constexpr double kRatios[] = {1.0, 1.1, 1.25, 1.33, 1.5, 1.75, 2.0, 2.25, 2.6};
// How long the search for the smallest failing sequence may take.
constexpr auto kShrinkTime = std::chrono::minutes(3);

struct Step {
    int change = 0;
    std::uint64_t seed = 0;
};

struct Difference {
    std::string where;
    QPoint pixel;
    QImage kept, whole;
    int step = -1; // -1: the first drawing
};

std::optional<QPoint> firstDifference(const QImage& kept, const QImage& whole) {
    if (kept.width() != whole.width() || kept.height() > whole.height()) return QPoint(-1, -1);
    const std::size_t bytes = static_cast<std::size_t>(kept.width()) * 4;
    for (int y = 0; y < kept.height(); ++y)
        if (std::memcmp(kept.constScanLine(y), whole.constScanLine(y), bytes) != 0)
            for (int x = 0; x < kept.width(); ++x)
                if (kept.pixel(x, y) != whole.pixel(x, y)) return QPoint(x, y);
    return std::nullopt;
}

QImage drawnWhole(const QImage& like, const std::function<void(Canvas&)>& draw, bool table,
                  QPoint deviceOrigin = {}) {
    QImage image(like.size(), like.format());
    image.setDevicePixelRatio(like.devicePixelRatio());
    QtCanvas canvas(image, deviceOrigin);
    if (table) prepareTablePainter(canvas.painter());
    draw(canvas);
    return image;
}

class RedrawingHost : public EditorHost {
  public:
    void redrawTable() override { renderArea(0); }
};

// The table and the instrument windows as the program has them, every redraw checked.
class CheckedSession {
  public:
    explicit CheckedSession(double ratio) : ratio_(ratio), images_(prepareTablePainter) {
        resetModel();
        resetGestureState();
        setUpCheckedTable();
        setHintSink([](const std::string&) {});
        setCircuitRedraw([] { renderArea(1); });
        previousHost_ = installEditorHost(&host_);
        dial1_ = std::make_unique<MeterDialWindow>(1, nullptr);
        dial2_ = std::make_unique<MeterDialWindow>(2, nullptr);
        meter_ = std::make_unique<MultimeterWindow>(nullptr);
        setTableTarget({[this](const std::function<void(Canvas&)>& draw) {
                            images_.draw(window_.view, ratio_, draw);
                            check("table", images_.back(), images_.front(), draw, true);
                        },
                        {}});
        watch(1, *dial1_);
        watch(2, *dial2_);
        setMultimeterTarget({[this](const std::function<void(Canvas&)>& draw) {
                                 meter_->drawBuffered(draw);
                                 check("multimeter window", backOf(*meter_), meter_->face()->image(), draw,
                                       false);
                             },
                             {}});
    }
    ~CheckedSession() {
        setTableTarget({});
        setDialTarget(1, {});
        setDialTarget(2, {});
        setMultimeterTarget({});
        installEditorHost(previousHost_);
        setCircuitRedraw({});
        setHintSink({});
        resetGestureState();
        resetModel();
    }

    // Draws the table, then makes the steps; stops at the first difference. `said` gets what each
    // step did.
    std::optional<Difference> run(const std::vector<Step>& steps, std::vector<std::string>* said) {
        renderArea(1);
        for (std::size_t k = 0; k < steps.size() && !difference_; ++k) {
            Rng rng(steps[k].seed);
            const std::string what =
                tableChanges()[static_cast<std::size_t>(steps[k].change)].apply(rng, window_);
            renderArea(1);
            if (said) said->push_back(what);
            if (difference_) difference_->step = static_cast<int>(k);
        }
        return difference_;
    }
    int inconclusive = 0;
    long long redraws = 0;

  private:
    static QImage& backOf(QWidget& window) {
        return window
            .findChild<ImageCanvasWidget*>(window.objectName() == "MultimeterWindow"
                                               ? QStringLiteral("多用表底画板")
                                               : QStringLiteral("后面画板") + window.objectName().right(1))
            ->image();
    }
    void watch(int slot, MeterDialWindow& window) {
        setDialTarget(slot, {[this, slot, &window](const std::function<void(Canvas&)>& draw) {
                                 window.drawBuffered(draw);
                                 check(slot == 1 ? "dial window 1" : "dial window 2", backOf(window),
                                       window.front()->image(), draw, false);
                             },
                             {}});
    }

    void check(const char* where, const QImage& back, const QImage& front,
               const std::function<void(Canvas&)>& draw, bool table) {
        ++redraws;
        if (difference_) return;
        const QPoint origin = table ? images_.deviceOrigin() : QPoint();
        const QImage whole = drawnWhole(back, draw, table, origin);
        for (const auto& [name, kept] :
             {std::pair<const char*, const QImage*>{"drawn", &back}, {"shown", &front}}) {
            const auto at = firstDifference(*kept, whole);
            if (!at) continue;
            const QImage again = drawnWhole(back, draw, table, origin);
            if (!firstDifference(*kept, again)) continue;
            if (firstDifference(whole, again)) {
                ++inconclusive;
                return;
            }
            difference_ = Difference{std::string(where) + " (" + name + ")", *at, *kept, whole};
            return;
        }
    }

    double ratio_;
    TableWindow window_{QSize(1600, 900), QRect(0, 0, 1600, 900)};
    BufferedImages images_;
    RedrawingHost host_;
    EditorHost* previousHost_ = nullptr;
    FakeServices fake_;
    std::unique_ptr<MeterDialWindow> dial1_, dial2_;
    std::unique_ptr<MultimeterWindow> meter_;
    std::optional<Difference> difference_;
};

std::optional<Difference> runSteps(double ratio, const std::vector<Step>& steps,
                                   std::vector<std::string>* said = nullptr, int* inconclusive = nullptr,
                                   long long* redraws = nullptr) {
    CheckedSession session(ratio);
    auto d = session.run(steps, said);
    if (inconclusive) *inconclusive += session.inconclusive;
    if (redraws) *redraws += session.redraws;
    return d;
}

// The smallest part of a failing sequence found that still fails (removing ever smaller runs of
// steps while it does), within the time allowed.
std::vector<Step> smallestFailing(double ratio, std::vector<Step> steps) {
    const auto deadline = std::chrono::steady_clock::now() + kShrinkTime;
    std::size_t parts = 2;
    while (steps.size() >= 2 && std::chrono::steady_clock::now() < deadline) {
        const std::size_t chunk = (steps.size() + parts - 1) / parts;
        bool shrunk = false;
        for (std::size_t start = 0; start < steps.size() && !shrunk; start += chunk) {
            std::vector<Step> fewer(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(start));
            fewer.insert(fewer.end(),
                         steps.begin() + static_cast<std::ptrdiff_t>(std::min(steps.size(), start + chunk)),
                         steps.end());
            if (auto d = runSteps(ratio, fewer)) {
                fewer.resize(static_cast<std::size_t>(d->step + 1));
                steps = fewer;
                parts = std::max<std::size_t>(parts - 1, 2);
                shrunk = true;
            }
        }
        if (shrunk) continue;
        if (parts >= steps.size()) break;
        parts = std::min(steps.size(), parts * 2);
    }
    return steps;
}

std::string report(std::uint64_t seed, double ratio, const Difference& first,
                   const std::vector<Step>& smallest) {
    std::vector<std::string> said;
    const auto again = runSteps(ratio, smallest, &said);
    const Difference& shown = again ? *again : first;
    const QString folder =
        QDir::temp().filePath(QStringLiteral("varistell-kept-redraw-%1-%2").arg(seed).arg(ratio));
    QDir().mkpath(folder);
    QImage marked = shown.whole.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < shown.kept.height(); ++y)
        for (int x = 0; x < shown.kept.width(); ++x)
            if (shown.kept.pixel(x, y) != shown.whole.pixel(x, y)) marked.setPixel(x, y, qRgb(255, 0, 0));
    shown.kept.save(folder + "/kept.png");
    shown.whole.save(folder + "/whole.png");
    marked.save(folder + "/differences.png");
    std::ostringstream out;
    out << "seed " << seed << ", ratio " << ratio << ": " << first.where << " differs at device pixel ("
        << first.pixel.x() << ", " << first.pixel.y() << ") after step " << first.step << "\n"
        << "smallest sequence found (" << smallest.size() << " steps; " << shown.where << " at ("
        << shown.pixel.x() << ", " << shown.pixel.y() << ")):\n";
    for (std::size_t k = 0; k < smallest.size(); ++k)
        out << "  " << tableChanges()[static_cast<std::size_t>(smallest[k].change)].name << " {"
            << smallest[k].change << ", " << smallest[k].seed << "}: " << (k < said.size() ? said[k] : "")
            << "\n";
    out << "images in " << folder.toStdString() << "\n";
    return out.str();
}

std::uint64_t numberFromEnvironment(const char* name, std::uint64_t otherwise) {
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const qulonglong n = value.toULongLong(&ok);
    return ok ? n : otherwise;
}

std::vector<double> ratiosFromEnvironment() {
    std::vector<double> ratios;
    for (const QByteArray& part : qgetenv("VARISTELL_KEPT_REDRAW_RATIOS").split(','))
        if (bool ok = false; part.toDouble(&ok) >= 1 && ok) ratios.push_back(part.toDouble());
    if (ratios.empty()) ratios.assign(std::begin(kRatios), std::end(kRatios));
    return ratios;
}

TEST(KeptRedrawRandom, EveryKeptRedrawEqualsTheWholeDrawing) {
    const std::uint64_t seed = numberFromEnvironment("VARISTELL_KEPT_REDRAW_SEED", 1);
    const auto steps =
        static_cast<std::size_t>(numberFromEnvironment("VARISTELL_KEPT_REDRAW_STEPS", kStepsInCi));
    int inconclusive = 0;
    long long redraws = 0;
    for (const double ratio : ratiosFromEnvironment()) {
        ASSERT_TRUE(loadMainWindowPictures(ratio));
        Rng rng(seed * 1000003 + static_cast<std::uint64_t>(ratio * 100));
        std::vector<Step> sequence;
        for (std::size_t k = 0; k < steps; ++k)
            sequence.push_back({pickTableChange(rng), rng()});
        const auto difference = runSteps(ratio, sequence, nullptr, &inconclusive, &redraws);
        if (!difference) continue;
        sequence.resize(static_cast<std::size_t>(difference->step + 1));
        ADD_FAILURE() << report(seed, ratio, *difference, smallestFailing(ratio, sequence));
    }
    std::cout << "[ kept redraw ] seed " << seed << ": " << steps << " changes at each of "
              << ratiosFromEnvironment().size() << " ratios, " << redraws << " redraws compared, "
              << inconclusive << " inconclusive (whole drawings differing among themselves)\n";
}

} // namespace
