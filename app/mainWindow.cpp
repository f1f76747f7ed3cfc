/*
 * Builds the main window: menu bar, toolbar, a left column of tool box and component box, a
 * scrolling table canvas, the settings panel and the hint box, registered as the experiment
 * widgets for the commands. Rendering reaches the canvas through the table target, which fits the
 * canvas to the table's extent before drawing and presenting; hints reach the hint box through the
 * hint sink. The window's event filter refits on viewport resizes and ends the canvas gesture when
 * the pointer reaches a surrounding control. The destructor withdraws each registration.
 */
#include "app/mainWindow.h"

#include "app/componentBox.h"
#include "app/experimentEditor.h"
#include "app/menuCommands.h"
#include "app/menus.h"
#include "app/settingsPanel.h"
#include "app/shellCommands.h"
#include "app/tableCanvas.h"
#include "app/toolBox.h"
#include "app/toolHints.h"
#include "app/windowFrames.h"
#include "app/windowHooks.h"
#include "area/render/renderArea.h"
#include "area/render/renderTargets.h"
#include "area/render/tableExtent.h"
#include "board/qt/drawingBoardWindow.h"
#include "model/documentCommands.h"
#include "model/globals.h"
#include "platform/qt/annotationEditBox.h"
#include "platform/qt/hintBox.h"
#include "platform/qt/qtCanvas.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
constexpr int kDesignedWidth = 850;
constexpr int kDesignedClientWidth = 842;
constexpr int kDesignedClientHeight = 621;
} // namespace

// menu_ is a plain heap object, not a Qt child, so the destructor deletes it.
MainWindow::MainWindow() : menu_(new MenuActions) {
    setObjectName(QStringLiteral("实物主窗口"));
    // Never smaller than the designed 850 x 650 window.
    setMinimumSize(designedClientWidth(kDesignedWidth), designedClientHeight(650));
    menuBar_ = buildMenuBar(this, *menu_);
    toolbar_ = buildExperimentToolbar(this);
    buildCentre();
    // Registration needs every part built, so it follows buildCentre(); widgets_ is a member, so
    // the pointer handed out stays valid until the destructor withdraws it.
    widgets_ = {this, canvas_, hint_, settings_, box_, tools_, annotations_, menu_};
    setExperimentWidgets(&widgets_);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("电机时钟"));
    timer_->setInterval(100);
    // Each 100 ms tick is forwarded only while the canvas hooks hold a timer handler.
    connect(timer_, &QTimer::timeout, this, [] {
        if (canvasHooks().timerTick) canvasHooks().timerTick();
    });

    setTableTarget({[this](const std::function<void(Canvas&)>& draw) {
                        // Resizing the canvas may emit viewChanged; while this flag is set that
                        // handler skips renderArea(0), which would otherwise start a second render
                        // inside this one.
                        fittingCanvas_ = true;
                        fitTableCanvas();
                        fittingCanvas_ = false;
                        canvas_->drawAndPresent(draw);
                    },
                    {}});
    setHintSink([this](const std::string& text) { hint_->showText(text); });
    setMouseTracking(true);
    // Each control and the children it has now get the window as event filter; component-box
    // buttons made later are added through onControlCreated.
    for (QWidget* w :
         {static_cast<QWidget*>(menuBar_), static_cast<QWidget*>(toolbar_), static_cast<QWidget*>(tools_),
          static_cast<QWidget*>(box_), static_cast<QWidget*>(settings_), static_cast<QWidget*>(hint_)})
        watchForGestureAbort(w);
    installExperimentEditor(this);
}

MainWindow::~MainWindow() {
    delete drawingBoardWindow();
    setTableTarget({});
    setHintSink({});
    // Clears the registration only if it is still this window's.
    if (experimentWidgets() == &widgets_) setExperimentWidgets(nullptr);
    delete menu_;
}

void MainWindow::buildCentre() {
    auto* centre = new QWidget(this);
    centre->setObjectName(QStringLiteral("实物主面板"));
    centre->setMouseTracking(true);
    auto* outer = new QVBoxLayout(centre);
    outer->setContentsMargins(4, 2, 4, 4);
    outer->setSpacing(4);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);

    auto* left = new QWidget(centre);
    left->setFixedWidth(116);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(6);
    tools_ = new ToolBox(left);
    box_ = new ComponentBox(left);
    leftLayout->addWidget(tools_);
    leftLayout->addWidget(box_, 1);

    // The table scrolls: what was laid out on a larger screen or in a larger window stays within reach.
    tableScroll_ = new QScrollArea(centre);
    tableScroll_->setObjectName(QStringLiteral("实物滚动区"));
    tableScroll_->setFrameShape(QFrame::NoFrame);
    // Not resizable: the canvas keeps the size fitTo gives it, and the area scrolls over it
    // instead of stretching it.
    tableScroll_->setWidgetResizable(false);
    canvas_ = new TableCanvas(tableScroll_);
    tableScroll_->setWidget(canvas_);
    // Viewport resizes reach eventFilter, which refits the canvas to the new visible size.
    tableScroll_->viewport()->installEventFilter(this);
    // A handle let go gives back the room its drag kept.
    for (QScrollBar* bar : {tableScroll_->horizontalScrollBar(), tableScroll_->verticalScrollBar()})
        connect(bar, &QScrollBar::sliderReleased, this, [this] { fitTableCanvas(); });
    focusSink_ = new QLineEdit(centre);
    focusSink_->setObjectName(QStringLiteral("焦点编辑框"));
    focusSink_->setFixedSize(1, 1);
    // Kept 1 x 1 at (-10, -10), outside the centre's visible area, and handed to the settings
    // panel.
    focusSink_->move(-10, -10);
    settings_ = new SettingsPanel(centre, focusSink_);
    row->addWidget(left);
    row->addWidget(tableScroll_, 1);
    row->addWidget(settings_);
    hint_ = new HintBox(QStringLiteral("实物提示超级编辑框"), centre);
    hint_->setFixedHeight(58);
    outer->addLayout(row, 1);
    outer->addWidget(hint_);
    setCentralWidget(centre);

    annotations_ = new AnnotationEditBox(canvas_, QStringLiteral("实物注释编辑框"));
    annotations_->setFont(g_defaultFont);
    annotations_->setColour(g_currentColour);
    annotations_->onRightPress = [] { switchToSelectTool(); };
    // A left press on the canvas stores any pending annotation before the press is handled.
    canvas_->beforeLeftPress = [] { commitExperimentAnnotation(); };
    canvas_->annotationPress = [](int x, int y) { openExperimentAnnotation(x, y); };
    // Drawn as soon as another part of the table comes into view, before it is painted.
    connect(canvas_, &TableCanvas::viewChanged, this, [this] {
        if (!fittingCanvas_) renderArea(0);
    });

    tools_->onChoose = [](Tool tool) { setExperimentTool(tool); };
    box_->onChoose = [](Tool entry) { setExperimentTool(entry); };
    box_->onControlCreated = [this](QWidget* w) { watchForGestureAbort(w); };
    hint_->onPress = [] { commitExperimentAnnotation(); };
    hint_->onDoubleClick = [] { onHintBoxDoubleClick(); };
    settings_->onColourPicked = [](int colour) { pickExperimentColour(colour); };
    settings_->onColourBarHover = [this] { hint_->showText(std::string(colourBarHint(g_currentTool))); };
    settings_->onAnnotationFontChanged = [this](const FontRecord& font) { annotations_->setFont(font); };
}

void MainWindow::watchForGestureAbort(QWidget* widget) {
    widget->installEventFilter(this);
    widget->setMouseTracking(true);
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        child->installEventFilter(this);
        child->setMouseTracking(true);
    }
}

void MainWindow::fitTableCanvas() {
    // A handle being dragged keeps its range under the pointer.
    const bool scrolling = tableScroll_->horizontalScrollBar()->isSliderDown() ||
                           tableScroll_->verticalScrollBar()->isSliderDown();
    // The slider-down state goes to fitTo, and sliderReleased calls this again once the drag ends.
    canvas_->fitTo(tableExtent(), scrolling);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (tableScroll_ && watched == tableScroll_->viewport()) {
        if (event->type() == QEvent::Resize) fitTableCanvas();
        // Viewport events always go on to the base filter after the refit, so they are never
        // swallowed and never end the gesture.
        return QMainWindow::eventFilter(watched, event);
    }
    // Moving the pointer onto a control around the canvas ends whatever gesture the canvas had.
    if ((event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) && canvasHooks().abortGesture)
        canvasHooks().abortGesture();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    // Moves over the window's own area, outside every child, also end the gesture.
    if (canvasHooks().abortGesture) canvasHooks().abortGesture();
    QMainWindow::mouseMoveEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The program ends with its main window: the drawing board closes first (asking for its
    // drawing), and either may keep the program open.
    if (!confirmDiscardChanges(DocumentKind::Experiment) || !closeBoardWindow()) {
        // Ignoring the event keeps both windows open.
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::recordFrameCorrections() {
    // Qt sizes a window by its client area: ask for the designed client size and see what the
    // platform gives.
    resize(kDesignedClientWidth, kDesignedClientHeight);
    QSize client = size();
    // Positive when the platform gives less client area than asked: asking for 842 wide and
    // getting 834 records 8.
    g_frameDeltaW = kDesignedClientWidth - client.width();
    g_frameDeltaH = kDesignedClientHeight - client.height();
}
