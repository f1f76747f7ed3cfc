/*
 * Hosts the one simplified-diagram window. showSimplifiedDiagram either creates it and then calls
 * onDiagramWindowCreated, or re-owns, restores, raises and rebuilds the one already open. rebuild
 * lets buildSimplifiedDiagram draw through the window as a DiagramSurface: the builder calls
 * canvasFor, which resizes the window, lays out the controls and returns a QtCanvas painting into
 * a fresh white image held by the canvas widget. The three globals record whether a diagram is
 * shown, its last picture and whether the window was minimised; the destructor resets the first
 * two. s_window turns null once the window is deleted, so the next request makes a new window.
 */
#include "diagram/qt/diagramWindow.h"

#include "diagram/builder/buildSimplifiedDiagram.h"
#include "diagram/common/diagramState.h"
#include "diagram/common/threeTerminalClass.h"
#include "diagram/qt/diagramCanvasWidget.h"
#include "diagram/qt/diagramSymbols.h"
#include "diagram/render/diagramWindowLayout.h"
#include "platform/qt/pictureExport.h"
#include "platform/qt/qtCanvas.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <memory>

// Written by rebuild and the destructor. While it is 0, showSimplifiedDiagram makes a new window
// even if an old one still exists, as after a failed build whose close is still queued.
int g_diagramShown = 0;
QImage g_diagramImage;
int g_diagramMinimised = 0;

namespace {

// An owned window stays over the window that opened it; a plain window is owned on some
// platforms only (X11 marks only dialog-like windows as transient for their owner), so the
// diagram is a modeless dialog that keeps the buttons of an ordinary window.
constexpr Qt::WindowFlags kDiagramWindowFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

class DiagramWindow : public QWidget, public DiagramSurface {
  public:
    explicit DiagramWindow(QWidget* parent) : QWidget(parent, kDiagramWindowFlags) {
        setObjectName(QStringLiteral("简化电路图"));
        setWindowTitle(QStringLiteral("简化电路图"));
        // Closing deletes the window, which runs the destructor that clears the shared diagram
        // state and nulls s_window.
        setAttribute(Qt::WA_DeleteOnClose);
        canvas_ = new DiagramCanvasWidget(this);
        label_ = new QLabel(QStringLiteral("电源正极指向："), this);
        label_->setObjectName(QStringLiteral("电源方向标签"));
        combo_ = new QComboBox(this);
        combo_->setObjectName(QStringLiteral("电源方向组合框"));
        combo_->addItems({QStringLiteral("左侧"), QStringLiteral("右侧")});
        refresh_ = new QPushButton(QStringLiteral("刷 新"), this);
        refresh_->setObjectName(QStringLiteral("刷新按钮"));
        save_ = new QPushButton(QStringLiteral("保 存"), this);
        save_->setObjectName(QStringLiteral("保存按钮"));
        move(50, 50);
        resize(kDiagramWindowDesignWidth, kDiagramWindowDesignHeight);
        applyLayout(kDiagramWindowDesignWidth, kDiagramWindowDesignHeight);
        // activated fires only on a user's choice, so setCurrentIndex in onDiagramWindowCreated
        // does not start a second rebuild.
        connect(combo_, &QComboBox::activated, this,
                [this](int index) { onDiagramPolarityComboItemSelected(index); });
        connect(refresh_, &QPushButton::clicked, this, [this] { onDiagramRefreshButtonClick(); });
        connect(save_, &QPushButton::clicked, this, [this] { onDiagramSaveButtonClick(); });
    }

    ~DiagramWindow() override { onDiagramWindowDestroying(); }

    // Opened again from the other window: that window becomes the owner, the place stays.
    void standOver(QWidget* owner) {
        if (parentWidget() == owner) return;
        const QPoint place = pos();
        // Changing the parent hides the window and can move it, so the position is taken first,
        // put back afterwards, and the window is shown again.
        setParent(owner, kDiagramWindowFlags);
        move(place);
        show();
    }

    void onDiagramWindowCreated() {
        // Each new window starts with polarity 0 and 96 x 56 cells before its first build; the
        // title depends on the source, and sources other than 1 and 2 keep the constructor's
        // title.
        g_powerPolarity = 0;
        registerDiagramSymbols();
        g_diagramCellWidth = 96;
        g_diagramCellHeight = 56;
        combo_->setCurrentIndex(g_powerPolarity);
        rebuild();
        if (g_diagramSource == 1)
            setWindowTitle(QStringLiteral("实物图生成简化电路图"));
        else if (g_diagramSource == 2)
            setWindowTitle(QStringLiteral("手绘图生成简化电路图"));
    }

    // Builds the diagram of the current source on the canvas; a build that gives up closes the
    // window once the handler that asked for it has returned.
    int rebuild() {
        int result = buildSimplifiedDiagram(g_diagramSource, *this);
        // The painter from canvasFor is dropped before the canvas is repainted or its image
        // copied.
        painter_.reset();
        canvas_->update();
        // A result of 0 means the build drew; any other value clears the flag, keeps the last
        // stored picture and queues the close.
        g_diagramShown = result == 0 ? 1 : 0;
        if (result == 0)
            g_diagramImage = canvas_->image();
        else
            QTimer::singleShot(0, this, &QWidget::close);
        return result;
    }

    Canvas& canvasFor(const DiagramWindowSize& size) override {
        painter_.reset();
        // Floors of 160 x 120 keep the layout's sizes positive: a requested 100 x 100 window
        // becomes 160 x 120, and the canvas widget becomes 145 x 43.
        int ww = std::max(size.windowWidth, 160), wh = std::max(size.windowHeight, 120);
        resize(ww, wh);
        applyLayout(ww, wh);
        // The image is at least as large as the canvas widget after layout, so it always covers
        // the visible area even when the builder asks for less.
        QImage image(std::max(size.canvasWidth, canvas_->width()),
                     std::max(size.canvasHeight, canvas_->height()), QImage::Format_RGB32);
        image.fill(Qt::white);
        // The painter draws straight into the widget's own image, so what the build draws is what
        // the widget shows and what rebuild stores.
        canvas_->image() = image;
        painter_ = std::make_unique<QtCanvas>(canvas_->image());
        return *painter_;
    }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        onDiagramWindowResized();
    }

    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange) onDiagramWindowPositionChanged();
    }

  private:
    void onDiagramPolarityComboItemSelected(int index) {
        // An index other than 0 or 1 leaves the polarity unchanged but still rebuilds.
        if (index == 0 || index == 1) g_powerPolarity = index;
        rebuild();
    }

    void onDiagramRefreshButtonClick() { rebuild(); }

    void onDiagramSaveButtonClick() { saveCanvasPicture(3, canvas_->image()); }

    // The canvas loses its contents while minimised; the stored picture brings the diagram back.
    void onDiagramWindowPositionChanged() {
        // The picture is put back only when the window returns to the normal state after a
        // minimise was seen.
        if (g_diagramMinimised == 1 && windowState() == Qt::WindowNoState) {
            canvas_->setImage(g_diagramImage);
            g_diagramMinimised = 0;
        } else if (windowState() & Qt::WindowMinimized) {
            g_diagramMinimised = 1;
        }
    }

    void onDiagramWindowResized() { applyLayout(width(), height()); }

    // The window is going: nothing of its diagram outlives it.
    void onDiagramWindowDestroying() {
        g_diagramShown = 0;
        g_diagramImage = QImage();
        g_threeTerminalInfo.clear();
        releaseDiagramSymbols();
    }

    void applyLayout(int ww, int wh) {
        DiagramWindowLayout l = diagramWindowLayout(ww, wh);
        auto place = [](QWidget* w, const ControlRect& r) {
            w->setGeometry(r.left, r.top, r.width, r.height);
        };
        place(canvas_, l.canvas);
        place(refresh_, l.refreshButton);
        place(save_, l.saveButton);
        place(label_, l.polarityLabel);
        place(combo_, l.polarityCombo);
    }

    DiagramCanvasWidget* canvas_;
    QLabel* label_;
    QComboBox* combo_;
    QPushButton* refresh_;
    QPushButton* save_;
    std::unique_ptr<QtCanvas> painter_;
};

// Guarded pointer: it reads null once the window is deleted.
QPointer<DiagramWindow> s_window;

} // namespace

QWidget* diagramWindow() {
    return s_window.data();
}

void showSimplifiedDiagram(int source, QWidget* parent) {
    g_diagramSource = source;
    if (g_diagramShown == 0 || !s_window) {
        auto* window = new DiagramWindow(parent);
        s_window = window;
        window->show();
        // Called after show, so the first build runs on a visible window of the design size.
        window->onDiagramWindowCreated();
        return;
    }
    s_window->standOver(parent);
    // Un-minimising raises WindowStateChange, whose handler puts the stored picture back before
    // the rebuild draws anew.
    if (s_window->windowState() & Qt::WindowMinimized) s_window->setWindowState(Qt::WindowNoState);
    s_window->raise();
    s_window->activateWindow();
    // Rebuilds with the source just stored in g_diagramSource.
    s_window->rebuild();
}
