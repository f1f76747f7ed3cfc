// Writes the diagram window, at both polarities, for circuits whose diagrams once drew wrong, to
// look at them as a teacher would. Runs only when VARISTELL_DIAGRAM_LOOK names a folder; run it
// with QT_SCALE_FACTOR=2 as well to see the window on a dense screen.
#include "diagram/qt/diagramWindow.h"

#include "diagram/common/diagramState.h"
#include "diagram/common/threeTerminalClass.h"
#include "model/globals.h"
#include "support/benchExperiments.h"
#include "support/fakeServices.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Three rounds of pending events and deferred deletions, so that a window closed or rebuilt by a
// queued step is really gone or redrawn before anything is checked or grabbed.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

TEST(DiagramLook, CircuitsThatOnceDrewWrong) {
    const QString folder = qEnvironmentVariable("VARISTELL_DIAGRAM_LOOK");
    // An unset or empty variable skips the test, so ordinary runs write no files.
    if (folder.isEmpty()) GTEST_SKIP() << "VARISTELL_DIAGRAM_LOOK names no folder";
    FakeServices fake;
    const std::pair<const char*, std::function<void(Bench&)>> circuits[] = {
        {"free-pole",
         [](Bench& b) {
             // Each circuit is wired into a fresh Bench just before its diagram is opened, so the
             // window shows that circuit's model alone.
             const std::string s = b.add(Kind::DoubleThrow, 1), l = b.add(Kind::Lamp);
             b.wire("电源1∧", s + "左∧");
             b.wire(s + "右∨", l + "∧");
             b.wire(l + "∨", "电源1∨");
         }},
        {"mark-by-label",
         [](Bench& b) {
             const std::string s1 = b.add(Kind::DoubleThrow, 3), s2 = b.add(Kind::DoubleThrow, 1),
                               a1 = b.add(Kind::DoubleAmmeter);
             b.wire(s1 + "左∨", "电源1∧");
             b.wire(a1 + "∨", "电源1∨");
             b.wire("电源1∨", s2 + "左∨");
             b.wire(s1 + "左∧", s2 + "左∧");
             b.wire(s1 + "右∨", s2 + "右∨");
         }},
    };
    const QDir dir(folder);
    for (const auto& [name, build] : circuits) {
        Bench bench;
        build(bench);
        showSimplifiedDiagram(1, nullptr);
        settle();
        QWidget* window = diagramWindow();
        ASSERT_NE(window, nullptr);
        // The polarity selector is found by its object name; its index is the polarity.
        auto* combo = window->findChild<QComboBox*>(QStringLiteral("电源方向组合框"));
        ASSERT_NE(combo, nullptr);
        for (int polarity : {0, 1}) {
            combo->setCurrentIndex(polarity);
            // setCurrentIndex does not emit activated, so the signal is sent by hand to make the
            // window redraw for that polarity.
            emit combo->activated(polarity);
            settle();
            // Files are named circuit and polarity, e.g. free-pole-0.png and free-pole-1.png.
            window->grab().save(
                dir.filePath(QStringLiteral("%1-%2.png").arg(QString::fromUtf8(name)).arg(polarity)));
        }
        // Closing and settling here means each circuit's pictures come from a window opened for
        // it.
        window->close();
        settle();
    }
    // Shared globals go back to an empty model, no three-terminal entries and polarity 0, for the
    // tests that follow.
    resetModel();
    g_threeTerminalInfo.clear();
    g_powerPolarity = 0;
}
