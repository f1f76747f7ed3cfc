// Pictures of the diagram window for every named experiment (and for the random experiments
// whose rounds VARISTELL_DIAGRAM_ROUNDS lists, e.g. "4,14"), written as PNG files into the
// folder VARISTELL_DIAGRAM_PICTURES names, for a person to look at. Without it nothing is written.
#include "diagram/qt/diagramWindow.h"

#include "diagram/common/diagramState.h"
#include "diagram/common/threeTerminalClass.h"
#include "model/globals.h"
#include "support/benchExperiments.h"
#include "support/fakeServices.h"

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace {

void settle() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Builds the experiment's diagram in the real window for both polarities and saves what it shows.
void photograph(const QString& folder, const QString& name, const std::function<void()>& build) {
    for (int polarity : {0, 1}) {
        build();
        showSimplifiedDiagram(1, nullptr);
        settle();
        QWidget* window = diagramWindow();
        if (!window) continue; // refused: nothing to look at
        if (polarity == 1) {
            g_powerPolarity = 1;
            showSimplifiedDiagram(1, nullptr); // rebuilds the open window
            settle();
        }
        EXPECT_FALSE(g_diagramImage.isNull()) << name.toStdString();
        g_diagramImage.save(QDir(folder).filePath(QString("%1-%2.png").arg(name).arg(polarity)));
        window->close();
        settle();
        g_powerPolarity = 0;
    }
}

} // namespace

TEST(DiagramPictures, WrittenForAPersonToLookAt) {
    const char* folder = std::getenv("VARISTELL_DIAGRAM_PICTURES");
    if (!folder || !*folder) GTEST_SKIP() << "VARISTELL_DIAGRAM_PICTURES names no folder";
    FakeServices fake;
    QDir().mkpath(folder);
    int n = 0;
    for (const Experiment& e : diagramExperiments()) {
        ++n;
        photograph(
            folder,
            QString("%1-%2").arg(n, 2, 10, QChar('0')).arg(QString::fromUtf8(e.name)).replace(' ', '_'), [&] {
                Bench bench;
                e.build(bench);
            });
    }
    if (const char* rounds = std::getenv("VARISTELL_DIAGRAM_ROUNDS")) {
        std::stringstream list(rounds);
        std::string item;
        while (std::getline(list, item, ',')) {
            const int wanted = std::atoi(item.c_str());
            photograph(folder, QString("random-%1").arg(wanted), [&] {
                std::mt19937 rng(20240601);
                for (int round = 0; round < wanted; ++round)
                    wireAtRandom(rng);
                wireAtRandom(rng);
            });
        }
    }
    resetModel();
    g_threeTerminalInfo.clear();
}
