// The table never moves under the pointer because its own size changed. A part or a wire end
// dragged back from the far end of a scrolled table lands where it is let go, and the view moves
// only when the user scrolls; opening, 开始 and deleting fit the table to what it holds. The
// pointer stays on fixed places of the viewport, as a real mouse stays on the screen, and each is
// mapped to the canvas after every move. CTest runs it at pixel ratio 1 and again at 2.
#include "mainWindowFixture.h"

#include "app/shellCommands.h"
#include "app/tableCanvas.h"
#include "area/edit/hitTests.h"
#include "area/edit/placement.h"
#include "area/geometry/componentGeometry.h"
#include "area/render/renderArea.h"
#include "area/render/tableCanvasSize.h"
#include "area/render/tableExtent.h"

#include <QAction>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolBar>

namespace {

// Far out beside a resistor near the top-left: a lamp, or the free end of a wire from the resistor.
struct FarThing {
    const char* name;
    Point at;
    bool wireEnd = false;
};

const FarThing kFarThings[] = {
    {"a lamp right and down", {2400, 1500}},
    {"a lamp right only", {2400, 150}},
    {"a lamp down only", {200, 1500}},
    {"a wire end right and down", {2400, 1500}, true},
};

class TableUnderThePointer : public MainWindowTest {
  protected:
    TableCanvas* canvas() const { return window->canvas(); }
    QScrollArea* scroll() const { return child<QScrollArea>("实物滚动区"); }
    QWidget* viewport() const { return scroll()->viewport(); }
    QPoint scrollValues() const {
        return {scroll()->horizontalScrollBar()->value(), scroll()->verticalScrollBar()->value()};
    }
    void scrollTo(QPoint values) const {
        scroll()->horizontalScrollBar()->setValue(values.x());
        scroll()->verticalScrollBar()->setValue(values.y());
        QApplication::processEvents();
    }
    void scrollToTheEnd() const {
        scrollTo({scroll()->horizontalScrollBar()->maximum(), scroll()->verticalScrollBar()->maximum()});
    }
    // Where a place of the viewport lies on the canvas now.
    QPoint onCanvas(QPoint place) const { return canvas()->mapFrom(viewport(), place); }
    // And where a canvas point lies in the viewport.
    QPoint inViewport(Point p) const { return canvas()->mapTo(viewport(), QPoint(p.x, p.y)); }
    // The table as large as its contents with the view at the top-left.
    QSize fittedSize() const {
        const Point s = tableCanvasSize(TableFit::Contents, tableExtent(), {},
                                        {viewport()->width(), viewport()->height()}, {});
        return QSize(s.x, s.y).expandedTo(canvas()->minimumSize());
    }

    // A resistor near the top-left and the thing far out; returns the canvas point to take it at.
    Point build(const FarThing& far) const {
        placeComponent(Kind::Resistor, 100, 80);
        if (far.wireEnd) {
            const PlacedTerminal t = placedTerminals(g_components.at(1)).front();
            WireRecord wire;
            wire.points = {t.anchor, far.at};
            wire.start = t.text;
            g_wires.append(wire);
            renderArea(0);
            return far.at;
        }
        placeComponent(Kind::Lamp, 500, 400);
        ComponentRecord& lamp = g_components.at(2);
        lamp.x = far.at.x;
        lamp.y = far.at.y;
        renderArea(0);
        const KindGeometry* g = geometryOf(lamp);
        return {lamp.x + g->width - 12, lamp.y + g->height - 12};
    }
    // The far thing's place: the lamp's top-left, or the wire's free end.
    static Point placeOf(const FarThing& far) {
        if (far.wireEnd) return g_wires.at(1).points.back();
        return {g_components.at(2).x, g_components.at(2).y};
    }

    // Scrolled to the table's end, the thing is taken and let go near the view's top-left.
    void dragBack(const FarThing& far) {
        resetModel();
        setExperimentTool(Tool::select());
        const Point take = build(far);
        scrollToTheEnd();
        const QPoint atTheEnd = scrollValues();
        const QPoint from = inViewport(take);
        ASSERT_TRUE(viewport()->rect().contains(from)) << "the thing is in view at the table's end";
        if (!far.wireEnd) ASSERT_EQ(topComponentAt(take.x, take.y), 2);
        const Point before = placeOf(far);
        // A wire is selected by a first click, then its end is taken.
        if (far.wireEnd) QTest::mouseClick(canvas(), Qt::LeftButton, {}, onCanvas(from));
        ASSERT_EQ(scrollValues(), atTheEnd);

        // The mouse stays fixed on the screen between moves.
        const QPoint to = QPoint(12, 12) + from - inViewport(before);
        QTest::mousePress(canvas(), Qt::LeftButton, {}, onCanvas(from));
        constexpr int kSteps = 8;
        for (int i = 1; i <= kSteps; ++i) {
            QTest::mouseMove(canvas(), onCanvas(from + (to - from) * i / kSteps));
            ASSERT_EQ(scrollValues(), atTheEnd) << "the view moved at step " << i;
        }
        const QPoint dropped = onCanvas(to);
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, dropped);
        QApplication::processEvents();
        EXPECT_EQ(scrollValues(), atTheEnd) << "the view moved at the drop";
        renderArea(0); // as the next click or tick redraws
        EXPECT_EQ(scrollValues(), atTheEnd) << "the view moved at the next redraw";
        EXPECT_EQ(placeOf(far), (Point{before.x + dropped.x() - take.x, before.y + dropped.y() - take.y}))
            << "landed away from the pointer";
        if (!far.wireEnd) EXPECT_EQ(topComponentAt(dropped.x(), dropped.y()), 2);
    }
};

TEST_F(TableUnderThePointer, APartOrAWireEndDraggedBackFromTheFarEndLandsWhereItIsLetGo) {
    for (const FarThing& far : kFarThings) {
        SCOPED_TRACE(far.name);
        dragBack(far);
        // The room the view stood on goes once the user scrolls back.
        scrollTo({0, 0});
        EXPECT_EQ(canvas()->size(), fittedSize());
    }
}

// Scrolled to the far end, deleting the thing that kept the table large, or starting anew, fits the
// table to what is left, even though the view must move.
TEST_F(TableUnderThePointer, DeletingOrStartingAnewFitsTheTableToItsContents) {
    for (const bool startAnew : {false, true}) {
        SCOPED_TRACE(startAnew ? "开始" : "the delete tool");
        resetModel();
        setExperimentTool(Tool::select());
        const Point lamp = build(kFarThings[0]);
        scrollToTheEnd();
        ASSERT_NE(scrollValues(), QPoint(0, 0));
        if (startAnew) {
            fake->messages.choices = {Answer::No};
            child<QToolBar>("实物工具条")->findChild<QAction*>(QStringLiteral("开始"))->trigger();
        } else {
            setExperimentTool(Tool::of(ToolType::Delete));
            QTest::mouseClick(canvas(), Qt::LeftButton, {}, QPoint(lamp.x, lamp.y));
        }
        QApplication::processEvents();
        EXPECT_EQ(g_components.count(), startAnew ? 0 : 1);
        // The view may move; the room the lamp held is gone.
        EXPECT_LT(canvas()->width(), kFarThings[0].at.x);
        EXPECT_LT(canvas()->height(), kFarThings[0].at.y);
    }
}

// The room the view stands on stays while the user drags a scroll bar's handle back, so the handle
// keeps to the pointer, and goes when it is let go.
TEST_F(TableUnderThePointer, AScrollBarHandleKeepsItsRangeUntilLetGo) {
    dragBack(kFarThings[1]);
    QScrollBar* bar = scroll()->horizontalScrollBar();
    const int range = bar->maximum();
    ASSERT_GT(range, 0);
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QPoint handle =
        bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, handle);
    ASSERT_TRUE(bar->isSliderDown());
    for (int i = 1; i <= 4; ++i) {
        QTest::mouseMove(bar, handle - QPoint(bar->width() * i / 10, 0));
        EXPECT_EQ(bar->maximum(), range) << "the range changed under the handle at step " << i;
    }
    ASSERT_LT(bar->value() + bar->pageStep(), fittedSize().width()) << "the view left the room behind";
    QTest::mouseRelease(bar, Qt::LeftButton, {}, handle - QPoint(bar->width() * 4 / 10, 0));
    QApplication::processEvents();
    EXPECT_EQ(canvas()->width(), fittedSize().width()) << "the room beyond the contents is gone";
}

} // namespace
