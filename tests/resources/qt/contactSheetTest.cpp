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
    // A flow layout: pictures left to right, a new row when the sheet's width is reached.
    const auto sources = pictureSourcesOf(table);
    const int sheetWidth = 1400, gap = 26;
    std::vector<QPointF> places;
    int x = 10, y = 22, rowHeight = 0;
    for (auto* s : sources) {
        if (x + s->width > sheetWidth && x > 10) {
            x = 10;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        places.emplace_back(x, y);
        x += std::max(s->width, 90) + 24;
        rowHeight = std::max(rowHeight, s->height);
    }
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
        p.drawText(at + QPointF(0, -6), QString::number(s.number) + QStringLiteral(" ") +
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
