/*
 * Builds the Qt windows for the resistance box, the two enlarged dials and the multimeter. Each
 * derives from InstrumentWindowWidget, which makes the destroying sequence run once, whether the
 * user closes the window or the program deletes it. The constructors lay out image canvases and
 * wire their mouse callbacks to the core handlers. The resistance box registers itself as the
 * core's face, and the multimeter registers its face canvas; both unregister in their destructors.
 * Dials and multimeter draw on a hidden back canvas and copy the result to the visible one.
 */
#include "properties/qt/instrumentWindows.h"
#include "properties/instrumentWindowEvents.h"

#include "area/render/pictureCatalog.h"
#include "platform/qt/pictureTables.h"
#include "platform/qt/qtString.h"
#include "properties/dialWindows.h"
#include "properties/multimeterWindow.h"
#include "resources/qt/pictureLoader.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPalette>
#include <QStatusBar>

namespace {
constexpr int kKnobSize = 100;

// Draws on the hidden back canvas, then shows the result on the front canvas in one copy; both
// only where the drawing changed.
void drawThroughBuffer(RetainedImage& drawn, ImageCopy& shown, ImageCanvasWidget& back,
                       ImageCanvasWidget& front, const std::function<void(Canvas&)>& paint) {
    // The area returned by drawn.draw is passed to shown.copy, and front.update repaints only what
    // copy returns.
    front.update(shown.copy(back.image(), front.image(), drawn.draw(back.image(), paint)));
}
} // namespace

// A tool window stays above the main window it belongs to: a click on the table (closing a
// switch while watching the dial) must not bury the instrument behind the maximised table.
InstrumentWindowWidget::InstrumentWindowWidget(InstrumentWindow which, QWidget* parent)
    : QWidget(parent, Qt::Tool), which_(which) {
    // A user's close deletes the widget. closeEvent has already run the destroying handlers, so
    // the destructor's call returns at once because destroyed_ is set.
    setAttribute(Qt::WA_DeleteOnClose);
}

InstrumentWindowWidget::~InstrumentWindowWidget() {
    runDestroying();
}

void InstrumentWindowWidget::runDestroying() {
    // closeEvent, destroyWindow and all the destructors call this, so destroyed_ keeps the
    // handlers from running twice; onDestroying runs before the core's handler.
    if (destroyed_) return;
    destroyed_ = true;
    if (onDestroying) onDestroying();
    runInstrumentWindowDestroying(which_);
}

void InstrumentWindowWidget::closeEvent(QCloseEvent* event) {
    runDestroying();
    QWidget::closeEvent(event);
}

// ---- Resistance box ----

ResistanceBoxWindow::ResistanceBoxWindow(QWidget* parent)
    : InstrumentWindowWidget(InstrumentWindow::ResistanceBox, parent) {
    setObjectName(QStringLiteral("ResistanceBoxWindow"));
    resize(kResBoxWindowWidth - 6, kResBoxWindowHeight - 19);
    canvas_ = new ImageCanvasWidget(QStringLiteral("电阻箱画板"), 500, 330, this);
    canvas_->move(0, 0);
    status_ = new QStatusBar(this);
    status_->setObjectName(QStringLiteral("电阻箱状态条"));
    status_->setSizeGripEnabled(false);
    status_->setGeometry(0, 341, 500, 20);
    // The pictures are loaded at scale 1.0 before the face is taken from its table, and the
    // destructor releases them.
    loadResistanceBoxPictures(1.0);
    face_ = pictureFromTable(std::string(kResistanceBoxFaceTable), 1);
    // If the table gives a null picture, a dark grey 500 x 330 image becomes the face, so
    // clearKnob still has pixels to copy from.
    if (face_.isNull()) {
        face_ = QImage(500, 330, QImage::Format_RGB32);
        face_.fill(QColor(60, 60, 60));
    }
    QPainter(&canvas_->image()).drawImage(QRect(0, 0, 500, 330), face_);
    canvas_->onLeftDown = [](int x, int y) { onResBoxCanvasLeftDown(x, y); };
    canvas_->onLeftUp = [](int x, int y) { onResBoxCanvasLeftUp(x, y); };
    // From here the core draws knobs and the status text through this window, until the destructor
    // sets it back to nullptr.
    setResistanceBoxFace(this);
}

ResistanceBoxWindow::~ResistanceBoxWindow() {
    // Called here, while the object is still a ResistanceBoxWindow, so the core's destroying
    // handler runs before the face is unregistered and the pictures are released.
    runDestroying();
    setResistanceBoxFace(nullptr);
    releaseResistanceBoxPictures();
}

void ResistanceBoxWindow::clearKnob(int x, int y) {
    // Copies a 100-pixel square back from the face, scaled to its size. With a 1000 x 660 face, sx
    // = sy = 2, so the square at (50, 40) is taken from (100, 80, 200, 200).
    QPainter painter(&canvas_->image());
    const QRect square(x, y, kKnobSize, kKnobSize);
    const double sx = face_.width() / 500.0, sy = face_.height() / 330.0;
    painter.drawImage(square, face_, QRectF(x * sx, y * sy, kKnobSize * sx, kKnobSize * sy));
    canvas_->update();
}

void ResistanceBoxWindow::drawKnob(int digit, int x, int y) {
    QPainter painter(&canvas_->image());
    // Knob pictures are looked up at digit + 1, so digit 0 uses entry 1. A null picture leaves the
    // square as it was.
    const QImage& knob = pictureFromTable(std::string(kResistanceBoxKnobTable), digit + 1);
    if (!knob.isNull()) painter.drawImage(QRect(x, y, kKnobSize, kKnobSize), knob);
    canvas_->update();
}

void ResistanceBoxWindow::setStatus(const std::string& text) {
    status_->showMessage(toQ(text));
}

// ---- Dial windows ----

MeterDialWindow::MeterDialWindow(int slot, QWidget* parent)
    : InstrumentWindowWidget(slot == 1 ? InstrumentWindow::Dial1 : InstrumentWindow::Dial2, parent),
      slot_(slot) {
    setObjectName(slot == 1 ? QStringLiteral("MeterDialWindow1") : QStringLiteral("MeterDialWindow2"));
    resize(kDialWindowWidth - 8, 350);
    const QString number = QString::number(slot);
    // Slot 1's front canvas starts 350 high and slot 2's starts 232 high; setCanvasHeight changes
    // it later.
    front_ = new ImageCanvasWidget(QStringLiteral("前面画板") + number, 441, slot == 1 ? 350 : 232, this);
    front_->move(4, 4);
    // The hidden drawing buffer: every drawing is made here, then copied to the front at once.
    back_ = new ImageCanvasWidget(QStringLiteral("后面画板") + number, 441, 451, this);
    back_->move(4, 4);
    // The back canvas lies under the front one but stays hidden; it only holds pixels for
    // drawBuffered.
    back_->hide();
    // The window is a little taller than its face: the margin takes the colour of the meter's
    // case, so the face does not stand on a pale strip.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0x27, 0x28, 0x2D));
    setPalette(palette);
    setAutoFillBackground(true);
    // Each slot calls its own dial handlers; the press handlers get no coordinates, the move
    // handlers do.
    if (slot == 1) {
        front_->onLeftDown = [](int, int) { onDial1CanvasLeftDown(); };
        front_->onMove = [](int x, int y) { onDial1CanvasMouseMove(x, y); };
    } else {
        front_->onLeftDown = [](int, int) { onDial2CanvasLeftDown(); };
        front_->onMove = [](int x, int y) { onDial2CanvasMouseMove(x, y); };
    }
}

void MeterDialWindow::drawBuffered(const std::function<void(Canvas&)>& paint) {
    drawThroughBuffer(drawn_, shown_, *back_, *front_, paint);
}

void MeterDialWindow::setCanvasHeight(int height) {
    // Only the front canvas changes height; the hidden back canvas keeps 441 x 451.
    front_->resizeCanvas(441, height);
}

// ---- Multimeter ----

MultimeterWindow::MultimeterWindow(QWidget* parent)
    : InstrumentWindowWidget(InstrumentWindow::Multimeter, parent) {
    setObjectName(QStringLiteral("MultimeterWindow"));
    resize(kMultimeterWindowWidth - 6, kMultimeterWindowHeight - 35);
    // Pictures are loaded before the canvases exist and are released in the destructor after the
    // face canvas is unregistered.
    loadMultimeterWindowPictures(1.0);
    face_ = new ImageCanvasWidget(QStringLiteral("多用表面画板"), 420, 612, this);
    face_->move(0, 0);
    back_ = new ImageCanvasWidget(QStringLiteral("多用表底画板"), 420, 612, this);
    back_->move(0, 0);
    back_->hide();
    status_ = new QStatusBar(this);
    status_->setObjectName(QStringLiteral("状态条1"));
    status_->setSizeGripEnabled(false);
    status_->setGeometry(0, 609, 421, 20);
    status_->showMessage(QStringLiteral("点击旋钮上半部或下半部可转动旋钮。"));
    face_->onLeftDown = [](int x, int y) { onMultimeterCanvasLeftDown(x, y); };
    face_->onMove = [](int x, int y) { onMultimeterCanvasMouseMove(x, y); };
    // Lets the core paint straight onto the face canvas, without the back buffer; the destructor
    // clears it before the pictures go.
    setMultimeterFrontCanvas([this](const std::function<void(Canvas&)>& paint) { face_->draw(paint); });
}

MultimeterWindow::~MultimeterWindow() {
    // Runs the destroying handlers while the face canvas is still registered and the pictures are
    // still loaded.
    runDestroying();
    setMultimeterFrontCanvas(nullptr);
    releaseMultimeterWindowPictures();
}

void MultimeterWindow::drawBuffered(const std::function<void(Canvas&)>& paint) {
    drawThroughBuffer(drawn_, shown_, *back_, *face_, paint);
}
