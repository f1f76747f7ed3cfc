// Writes contact sheets of every picture table, with the geometry drawn over the table's
// apparatus (terminal circles, label places, needle sweeps), to look at them as a user would.
// Runs only when VARISTELL_CONTACT_SHEET names a folder.
#include "area/geometry/componentGeometry.h"
#include "platform/qt/pictureTables.h"
#include "resources/pictureCatalog.h"
#include "resources/pictureSources.h"
#include "resources/qt/pictureLoader.h"

#include <QDir>
#include <QPainter>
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
        int x = t.anchor.x + (t.clip == 1 ? 15 : t.clip == 2 ? 15 + 29 + 293 : 0);
        p.drawEllipse(QPointF(x, t.anchor.y), t.radius, t.radius);
        p.drawText(QPointF(x + t.radius, t.anchor.y - t.radius),
                   QString::fromUtf8(t.suffix.data(), int(t.suffix.size())));
    }
    p.setPen(QPen(QColor(0, 170, 0), 1));
    p.drawRect(QRectF(g.label.x, g.label.y, 24, 16));
    p.restore();
}

QImage sheet(std::string_view table, qreal scale, bool overlay) {
    const auto sources = pictureSourcesOf(table);
    const int columns = table == kComponentTable ? 6 : 5;
    int cellW = 0, cellH = 0;
    for (auto* s : sources) {
        cellW = std::max(cellW, std::min(s->width, 600) + 30);
        cellH = std::max(cellH, s->height + 40);
    }
    if (table == kComponentTable) cellW = 330, cellH = 440;
    const int rows = (static_cast<int>(sources.size()) + columns - 1) / columns;
    QImage out(qRound(columns * cellW * scale), qRound(rows * cellH * scale),
               QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(scale);
    out.fill(QColor(236, 238, 228)); // the table's green-grey
    QPainter p(&out);
    p.setFont(QFont(QStringLiteral("WenQuanYi Micro Hei"), 8));
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const PictureSource& s = *sources[i];
        QPointF at((int(i) % columns) * cellW + 10, (int(i) / columns) * cellH + 24);
        p.setPen(Qt::black);
        p.drawText(at + QPointF(0, -8), QString::number(s.number) + QStringLiteral(" ") +
                                            QString::fromUtf8(s.layers.front().drawing.data(),
                                                              int(s.layers.front().drawing.size())));
        const QImage& img = transparentPictureFromTable(std::string(table), s.number);
        p.drawImage(QRectF(at, QSizeF(s.width, s.height)), img);
        if (!overlay || table != kComponentTable) continue;
        for (const auto& g : allKindGeometry()) {
            ComponentRecord c;
            c.kind = std::string(g.kind);
            c.state1 = g.variant >= 0 ? g.variant : 0;
            c.state2 = g.polarity > 0 ? 1 : 0;
            if (componentPicture(c) == s.number) drawGeometry(p, g, at);
        }
        auto needle = [&](const NeedleGeometry& n, double zero, double sweep) {
            for (double a : {zero, zero + sweep / 2, zero + sweep}) {
                Point from, to;
                if (!visibleNeedle(n, a, from, to)) continue;
                p.setPen(QPen(QColor(220, 0, 0), 1));
                p.drawLine(at + QPointF(from.x, from.y), at + QPointF(to.x, to.y));
            }
        };
        if (s.number >= pic::kGalvanometer && s.number <= pic::kVoltmeterDouble)
            needle(kSmallMeterNeedle, kMeterScaleZeroDeg, kMeterScaleSweepDeg);
        if (s.number == pic::kMultimeter)
            needle(kMultimeterNeedle, kMultimeterScaleZeroDeg, kMultimeterScaleSweepDeg);
    }
    return out;
}

} // namespace

TEST(ContactSheet, WritesEveryTable) {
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
            ASSERT_TRUE(loadPictureTable(table, scale));
            for (bool overlay : {false, true}) {
                if (overlay && table != kComponentTable) continue;
                QString name = QString::fromLocal8Bit(dir) + QStringLiteral("/") +
                               QString::fromUtf8(table.data(), int(table.size())) +
                               (overlay ? "-geometry" : "") + QStringLiteral("@%1x.png").arg(int(scale));
                EXPECT_TRUE(sheet(table, scale, overlay).save(name));
            }
        }
    loadPictureTable(kComponentTable, 1.0);
}
