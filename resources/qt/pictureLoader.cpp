/*
 * Renders picture sources into QImages and registers them table by table. drawing parses each SVG
 * once and caches it, registering the resource block on first use. renderInto paints the
 * background and then each layer with its mirror and turn. renderPicture sizes the image in device
 * pixels for a given scale. loadPictureTable does this for every source of one table; the
 * per-window functions load or release fixed groups of tables.
 */
#include "resources/qt/pictureLoader.h"

#include "area/render/pictureCatalog.h"
#include "platform/qt/pictureTables.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

#include <map>
#include <memory>
#include <string>

// The drawings live in a static library; its resource block must be registered by hand.
static void initPictureResources() {
    Q_INIT_RESOURCE(pictures);
}

namespace {

void ensureResources() {
    // The static's initialiser runs initPictureResources exactly once, on the first call, before
    // any drawing is opened.
    static const bool once = (initPictureResources(), true);
    (void)once;
}

QString drawingPath(std::string_view drawing) {
    // For example "dial-ammeter" becomes ":/pictures/dial-ammeter.svg".
    return QStringLiteral(":/pictures/") +
           QString::fromUtf8(drawing.data(), static_cast<int>(drawing.size())) + QStringLiteral(".svg");
}

// Parsed drawings, shared by the frames made from one drawing.
QSvgRenderer* drawing(std::string_view name) {
    // Keyed by drawing name. A renderer that failed to load also stays cached, so a missing
    // drawing is tried once and yields null on every later call.
    static std::map<std::string, std::unique_ptr<QSvgRenderer>> cache;
    auto& slot = cache[std::string(name)];
    if (!slot) {
        ensureResources();
        slot = std::make_unique<QSvgRenderer>(drawingPath(name));
    }
    return slot->isValid() ? slot.get() : nullptr;
}

bool renderInto(QImage& image, const PictureSource& source) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF whole(0, 0, source.width, source.height);
    if (source.background >= 0) {
        const int c = source.background;
        // The colour is read as 0x00BBGGRR: the low byte is red, the next is green, and the third
        // is blue.
        painter.fillRect(whole, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    }
    bool ok = true;
    for (const PictureLayer& layer : source.layers) {
        QSvgRenderer* svg = drawing(layer.drawing);
        // A missing drawing leaves its layer blank and makes the result false; the other layers
        // are still drawn.
        if (!svg) {
            ok = false;
            continue;
        }
        painter.save();
        // Mirroring maps x to width minus x across the whole picture.
        if (layer.mirrored) {
            painter.translate(source.width, 0);
            painter.scale(-1, 1);
        }
        // The turn is taken about (centreX, centreY): move the centre to the origin, rotate, then
        // move it back.
        if (layer.rotateDeg != 0) {
            painter.translate(layer.centreX, layer.centreY);
            painter.rotate(layer.rotateDeg);
            painter.translate(-layer.centreX, -layer.centreY);
        }
        // Every layer is stretched over the whole picture rectangle, whatever the drawing's own
        // size.
        svg->render(&painter, whole);
        painter.restore();
    }
    return ok;
}

} // namespace

qreal screensPictureScale() {
    qreal ratio = 1.0;
    // Without a QGuiApplication, or with no screens, the ratio stays 1, and it never drops below
    // 1.
    if (qGuiApp)
        for (const QScreen* screen : QGuiApplication::screens())
            ratio = std::max(ratio, screen->devicePixelRatio());
    return ratio;
}

QImage renderPicture(const PictureSource& source, qreal scale) {
    // Here a non-positive scale means 1, unlike loadPictureTable, which takes the screens' ratio.
    // A 32 x 32 source at scale 1.5 gives a 48 x 48 image with ratio 1.5, so it still measures 32
    // x 32 logical pixels.
    if (scale <= 0) scale = 1.0;
    QImage image(qRound(source.width * scale), qRound(source.height * scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    renderInto(image, source);
    return image;
}

bool loadPictureTable(std::string_view table, qreal scale) {
    if (scale <= 0) scale = screensPictureScale();
    std::vector<QImage> images;
    bool ok = true;
    for (const PictureSource* source : pictureSourcesOf(table)) {
        for (const PictureLayer& layer : source->layers)
            ok = ok && drawing(layer.drawing) != nullptr;
        images.push_back(renderPicture(*source, scale));
    }
    const bool any = !images.empty();
    // The table is registered even when drawings failed or it has no sources; an empty table
    // returns false.
    registerPictureTable(std::string(table), std::move(images));
    return ok && any;
}

bool loadMainWindowPictures(qreal scale) {
    bool ok = true;
    for (auto table :
         {kComponentTable, kDialFaceTable, kDialScrewTable, kScrewdriverTable, kIconTable, kCursorTable})
        ok = loadPictureTable(table, scale) && ok;
    return ok;
}

bool loadMultimeterWindowPictures(qreal scale) {
    bool ok = true;
    for (auto table : {kMultimeterFaceTable, kMultimeterSelectorTable, kMultimeterScrewTable})
        ok = loadPictureTable(table, scale) && ok;
    return ok;
}

void releaseMultimeterWindowPictures() {
    for (auto table : {kMultimeterFaceTable, kMultimeterSelectorTable, kMultimeterScrewTable})
        releasePictureTable(std::string(table));
}

bool loadResistanceBoxPictures(qreal scale) {
    bool ok = loadPictureTable(kResistanceBoxFaceTable, scale);
    // The knob table is loaded even if the face table failed, for the same reason.
    return loadPictureTable(kResistanceBoxKnobTable, scale) && ok;
}

void releaseResistanceBoxPictures() {
    releasePictureTable(std::string(kResistanceBoxFaceTable));
    releasePictureTable(std::string(kResistanceBoxKnobTable));
}
