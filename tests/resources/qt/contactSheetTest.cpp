// Writes contact sheets of every picture table, with the geometry drawn over the table's
// apparatus (terminal circles, label places, needle sweeps), to look at them as a user would.
// Runs only when VARISTELL_CONTACT_SHEET names a folder.
#include "area/geometry/componentGeometry.h"
#include "area/geometry/testBenchGeometry.h"
#include "area/render/pictureCatalog.h"
#include "platform/qt/pictureTables.h"
#include "resources/pictureSources.h"
#include "resources/qt/pictureLoader.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

#include <cmath>

namespace {

void drawGeometry(QPainter& p, const KindGeometry& g, QPointF at) {
    p.save();
    p.translate(at);
    p.setPen(QPen(QColor(0, 160, 255, 200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0, g.top, g.width, g.height - g.top));
    for (const auto& t : g.terminals) {
        p.setPen(QPen(QColor(255, 0, 200), 1.2));
        // Terminals with clip 1 are drawn 15 to the right of their anchor, and those with clip 2
        // are drawn 15 + 29 + 293 = 337 to the right. Any other clip value draws at the anchor
        // itself.
        int x = t.anchor.x + (t.clip == 1 ? 15 : t.clip == 2 ? 15 + 29 + 293 : 0);
        p.drawEllipse(QPointF(x, t.anchor.y), t.radius, t.radius);
        // The suffix is written at the circle's upper right so it does not cover the circle.
        p.drawText(QPointF(x + t.radius, t.anchor.y - t.radius),
                   QString::fromUtf8(t.suffix.data(), int(t.suffix.size())));
    }
    p.setPen(QPen(QColor(0, 170, 0), 1));
    // The label place is drawn as a fixed 24×16 box whose top left is at g.label.
    p.drawRect(QRectF(g.label.x, g.label.y, 24, 16));
    p.restore();
}

// Works in two passes. The first computes every picture's place, so the image height is known
// before the QImage is created; the second draws the pictures into the places.
QImage sheet(std::string_view table, qreal scale, bool overlay) {
    // A flow layout: pictures left to right, a new row when the sheet's width is reached.
    const auto sources = pictureSourcesOf(table);
    const int sheetWidth = 1400, gap = 26;
    std::vector<QPointF> places;
    int x = 10, y = 22, rowHeight = 0;
    for (auto* s : sources) {
        // The row wraps only when it already holds a picture (x > 10). A picture wider than the
        // sheet then sits alone on its row instead of leaving an empty row behind it.
        if (x + s->width > sheetWidth && x > 10) {
            x = 10;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        places.emplace_back(x, y);
        // Narrow pictures still take at least 90 units of width, and 24 more separate neighbours.
        // For example, a 40-wide picture at x = 10 moves x to 124.
        x += std::max(s->width, 90) + 24;
        rowHeight = std::max(rowHeight, s->height);
    }
    // The height is the last row's bottom plus a 10 margin. The pixel size is scaled, and the
    // device pixel ratio set next lets all painting stay in picture units. At scale 2 the width is
    // 2800 pixels.
    QImage out(qRound(sheetWidth * scale), qRound((y + rowHeight + 10) * scale),
               QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(scale);
    out.fill(QColor(236, 238, 228)); // the table's green-grey
    QPainter p(&out);
    p.setFont(QFont(QStringLiteral("WenQuanYi Micro Hei"), 7));
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const PictureSource& s = *sources[i];
        QPointF at = places[i];
        p.setPen(Qt::black);
        // The caption sits 6 above the picture and holds its number and the first layer's drawing
        // name.
        p.drawText(at + QPointF(0, -6), QString::number(s.number) + QStringLiteral(" ") +
                                            QString::fromUtf8(s.layers.front().drawing.data(),
                                                              int(s.layers.front().drawing.size())));
        // This reads the table as loaded by the caller, so the caller must have loaded it at this
        // scale beforehand.
        const QImage& img = transparentPictureFromTable(std::string(table), s.number);
        p.drawImage(QRectF(at, QSizeF(s.width, s.height)), img);
        // Geometry overlays exist only for the component table; other tables get the plain
        // pictures.
        if (!overlay || table != kComponentTable) continue;
        // Each kind geometry is matched to a picture through a record built from its variant
        // (negative becomes 0) and polarity (positive becomes 1). Several geometries may map to
        // one picture, and each match is drawn.
        for (const auto& g : allKindGeometry()) {
            ComponentRecord c;
            c.kind = g.kind;
            c.state1 = g.variant >= 0 ? g.variant : 0;
            c.state2 = g.polarity > 0 ? 1 : 0;
            if (componentPicture(c) == s.number) drawGeometry(p, g, at);
        }
        // Draws the needle at three angles: zero, half sweep and full sweep. Angles where
        // visibleNeedle reports nothing to draw are skipped.
        auto needle = [&](const NeedleGeometry& n, double zero, double sweep) {
            for (double a : {zero, zero + sweep / 2, zero + sweep}) {
                Point from, to;
                if (!visibleNeedle(n, a, from, to)) continue;
                p.setPen(QPen(QColor(220, 0, 0), 1));
                p.drawLine(at + QPointF(from.x, from.y), at + QPointF(to.x, to.y));
            }
        };
        // Every picture numbered from the galvanometer through the double voltmeter gets the small
        // meter needle. This relies on those pictures being numbered contiguously.
        if (s.number >= pic::kGalvanometer && s.number <= pic::kVoltmeterDouble)
            needle(kSmallMeterNeedle, kMeterScaleZeroDeg, kMeterScaleSweepDeg);
        if (s.number == pic::kMultimeter)
            needle(kMultimeterNeedle, kMultimeterScaleZeroDeg, kMultimeterScaleSweepDeg);
    }
    return out;
}

// A small experiment table put together the way the renderer does it: pictures, slider,
// clips, needles, selector pointer, probes with their leads, the thermometer callout and fire,
// with wires between terminal anchors, to see that the pieces meet.
QImage scene(qreal scale) {
    // A fixed 1000×760 scene in picture units, scaled the same way as the sheets.
    QImage out(qRound(1000 * scale), qRound(760 * scale), QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(scale);
    out.fill(QColor(236, 238, 228));
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    const std::string T(kComponentTable);
    // Draws a component-table picture at its own device-independent size, with its top left at (x,
    // y).
    auto put = [&](int number, int x, int y) {
        const QImage& img = transparentPictureFromTable(T, number);
        p.drawImage(QRectF(x, y, img.deviceIndependentSize().width(), img.deviceIndependentSize().height()),
                    img);
    };
    // Builds a record the way the renderer would see it, draws its picture, and returns it. Later
    // wires and overlays use the returned record's placed terminals.
    auto place = [&](Kind kind, int x, int y, int s1 = 0, int s2 = 0, double d1 = 0) {
        ComponentRecord c;
        c.kind = kind;
        c.id = std::string(kindText(c.kind)) + "1";
        c.x = x, c.y = y, c.state1 = s1, c.state2 = s2, c.d1 = d1;
        c.pictureNumber = pic::kMotorFirstFrame + 1;
        put(componentPicture(c), x, y);
        return c;
    };
    auto needle = [&](const NeedleGeometry& n, int x, int y, double angle) {
        Point a, b;
        if (!visibleNeedle(n, angle, a, b)) return;
        p.setPen(QPen(QColor(20, 20, 20), 1.5));
        p.drawLine(QPointF(x + a.x, y + a.y), QPointF(x + b.x, y + b.y));
    };
    // The terminal indexes ta and tb must exist in each kind's placedTerminals list. Wires are
    // drawn straight between the two anchors.
    auto wire = [&](const ComponentRecord& a, int ta, const ComponentRecord& b, int tb) {
        Point pa = placedTerminals(a)[ta].anchor, pb = placedTerminals(b)[tb].anchor;
        p.setPen(QPen(QColor(200, 40, 40), 2));
        p.drawLine(pa.x, pa.y, pb.x, pb.y);
    };
    ComponentRecord cells = place(Kind::PowerSupply, 20, 30, 2, 0);
    // The fire picture goes where firePosition puts it for this supply record.
    Point fire = firePosition(cells);
    put(pic::kFire, fire.x, fire.y);
    ComponentRecord sw = place(Kind::Switch, 220, 20, 1);
    ComponentRecord lamp = place(Kind::Lamp, 420, 10, 3);
    ComponentRecord rheo = place(Kind::Rheostat, 620, 30, 30);
    // The slider is centred horizontally on rheostatSliderX(30), the same 30 given as the
    // rheostat's state1. Its top is kRheostatSlider.pictureTop below the rheostat.
    put(pic::kRheostatSlider, 620 + rheostatSliderX(30) - kRheostatSlider.pictureWidth / 2,
        30 + kRheostatSlider.pictureTop);
    wire(cells, 1, sw, 0);
    wire(sw, 1, lamp, 0);
    wire(lamp, 1, rheo, 1);
    ComponentRecord meter = place(Kind::DoubleAmmeter, 20, 170);
    // Needle angles are the zero angle plus a fraction of the sweep; here the needle is at 40% of
    // full scale.
    needle(kSmallMeterNeedle, 20, 170, kMeterScaleZeroDeg + kMeterScaleSweepDeg * 0.4);
    ComponentRecord volt = place(Kind::Voltmeter, 190, 170);
    needle(kSmallMeterNeedle, 190, 170, kMeterScaleZeroDeg + kMeterScaleSweepDeg * 0.75);
    wire(meter, 1, volt, 1);
    ComponentRecord mm = place(Kind::Multimeter, 380, 170, 14);
    needle(kMultimeterNeedle, 380, 170, kMultimeterScaleZeroDeg + kMultimeterScaleSweepDeg * 0.6);
    QPointF sc(380 + kMultimeterSelectorCentre.x, 170 + kMultimeterSelectorCentre.y);
    // The selector angle for position 14 (the multimeter's state1) is converted to radians. The
    // pointer is then drawn from the selector centre, kMultimeterSelectorPointer long.
    double a = multimeterSelectorAngleDeg(14) * M_PI / 180;
    p.setPen(QPen(QColor(245, 245, 240), 3));
    p.drawLine(
        sc, sc + QPointF(kMultimeterSelectorPointer * std::cos(a), kMultimeterSelectorPointer * std::sin(a)));
    // Probe tips are placed 320 below the multimeter's top: red 110 in from its left, black 30 in.
    Point red{380 + 110, 170 + 320}, black{380 + 30, 170 + 320};
    for (bool isRed : {true, false}) {
        Point tip = isRed ? red : black;
        Point off = isRed ? kRedProbeTipOffset : kBlackProbeTipOffset;
        Point cable = isRed ? kRedProbeCable : kBlackProbeCable;
        Point sock = isRed ? kRedProbeSocket : kBlackProbeSocket;
        // Each lead is a cubic curve from the probe's socket on the meter. It first drops 60 below
        // the socket, then arrives at the probe's cable point from 40 above. The probe picture is
        // shifted by its tip offset so that its tip lands on `tip`.
        QPainterPath lead(QPointF(380 + sock.x, 170 + sock.y));
        lead.cubicTo(QPointF(380 + sock.x, 170 + sock.y + 60), QPointF(tip.x + cable.x, tip.y + cable.y - 40),
                     QPointF(tip.x + cable.x, tip.y + cable.y));
        p.setPen(QPen(isRed ? QColor(200, 30, 30) : QColor(30, 30, 30), 3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(lead);
        put(isRed ? pic::kRedProbe : pic::kBlackProbe, tip.x - off.x, tip.y - off.y);
    }
    ComponentRecord flask = place(Kind::HeatingFlask, 620, 170, 1, 1);
    const auto& ft = kFlaskThermometer;
    p.setPen(QPen(QColor(210, 20, 20), ft.columnWidth));
    // The flask's thermometer column runs from its base up to the level for 45.
    p.drawLine(620 + ft.columnX, 170 + ft.baseY, 620 + ft.columnX, 170 + thermometerLevelY(ft, 45));
    put(pic::kThermometerCallout, 620 + kFlaskCalloutOffset.x, 170 + kFlaskCalloutOffset.y);
    const auto& ct = kCalloutThermometer;
    p.setPen(QPen(QColor(210, 20, 20), ct.columnWidth));
    // The callout's column uses the same 45, so the callout and the flask thermometer show the
    // same reading.
    int cx = 620 + kFlaskCalloutOffset.x + ct.columnX, cy = 170 + kFlaskCalloutOffset.y;
    p.drawLine(cx, cy + ct.baseY, cx, cy + thermometerLevelY(ct, 45));
    p.setPen(Qt::black);
    // The resistance text is centred in the heater's rectangle inside the flask picture.
    p.drawText(QRect(620 + kFlaskHeaterLeft, 170 + kFlaskHeaterTop, kFlaskHeaterRight - kFlaskHeaterLeft,
                     kFlaskHeaterBottom - kFlaskHeaterTop),
               Qt::AlignCenter, QStringLiteral("5Ω"));
    (void)flask;
    place(Kind::Diode, 800, 20, 1, 0, 1.0);
    place(Kind::Motor, 820, 400);
    place(Kind::Bell, 20, 400, 1);
    place(Kind::TemperatureLamp, 200, 400, 4);
    // For the test bench, state1 and state2 serve as the two clips' x offsets. That is why the
    // clip pictures below are placed at 20 + state1 and 20 + state2.
    ComponentRecord bench = place(Kind::TestBench, 20, 680, 15, clipXFromLength(50, 15), 5.0);
    put(pic::kFirstClip, 20 + bench.state1, 680 + kBenchClips.pictureTop);
    put(pic::kSecondClip, 20 + bench.state2, 680 + kBenchClips.pictureTop);
    return out;
}

} // namespace

TEST(ContactSheet, WritesEveryTable) {
    // The test writes nothing and is skipped unless the variable names a folder; the folder is
    // created if missing.
    const QByteArray dir = qgetenv("VARISTELL_CONTACT_SHEET");
    if (dir.isEmpty()) GTEST_SKIP() << "set VARISTELL_CONTACT_SHEET to a folder to write the sheets";
    QDir().mkpath(QString::fromLocal8Bit(dir));
    const std::string_view tables[] = {kComponentTable,
                                       kDialFaceTable,
                                       kDialScrewTable,
                                       kScrewdriverTable,
                                       kMultimeterFaceTable,
                                       kMultimeterSelectorTable,
                                       kMultimeterScrewTable,
                                       kResistanceBoxFaceTable,
                                       kResistanceBoxKnobTable,
                                       kIconTable,
                                       kCursorTable};
    for (qreal scale : {1.0, 2.0})
        for (auto table : tables) {
            // Loading replaces the table's pictures at this scale, so sheet() draws them at the
            // matching ratio.
            ASSERT_TRUE(loadPictureTable(table, scale));
            for (bool overlay : {false, true}) {
                if (overlay && table != kComponentTable) continue;
                QString name = QString::fromLocal8Bit(dir) + QStringLiteral("/") +
                               QString::fromUtf8(table.data(), int(table.size())) +
                               (overlay ? "-geometry" : "") + QStringLiteral("@%1x.png").arg(int(scale));
                EXPECT_TRUE(sheet(table, scale, overlay).save(name));
            }
        }
    for (qreal scale : {1.0, 2.0}) {
        // The first loop leaves the last table loaded at ratio 2, so the component table is
        // reloaded for each scene scale.
        ASSERT_TRUE(loadPictureTable(kComponentTable, scale));
        EXPECT_TRUE(scene(scale).save(QString::fromLocal8Bit(dir) +
                                      QStringLiteral("/scene@%1x.png").arg(int(scale))));
    }
    // Leaves the component table loaded at ratio 1.
    loadPictureTable(kComponentTable, 1.0);
}
