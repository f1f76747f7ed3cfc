/*
 * Builds the one drawing board window and ties the board's command functions to its widgets. The
 * constructor creates the child widgets and connects their callbacks to free functions, then
 * onDrawingBoardWindowCreated resets the board model, reads the settings and installs the render
 * target, the settings-panel binding, the redraw hook and the document hooks. s_board is the
 * handle every command reaches through drawingBoardWindow(). onDrawingBoardWindowDestroying clears
 * it and undoes all that setup exactly once, whether the window closes or is deleted. Resizes lay
 * the children out by fixed margins, and layout is suspended while the window is minimised.
 */
#include "board/qt/drawingBoardWindow.h"

#include "board/edit/boardCommands.h"
#include "board/edit/boardTools.h"
#include "board/model/boardSettings.h"
#include "board/model/boardState.h"
#include "board/qt/boardCanvasWidget.h"
#include "board/qt/boardComponentBox.h"
#include "board/qt/boardPanel.h"
#include "board/qt/boardPictures.h"
#include "board/qt/boardWindowCommands.h"
#include "board/render/boardRenderTarget.h"
#include "board/render/renderBoard.h"
#include "model/documentChanges.h"
#include "model/documentCommands.h"
#include "model/documentLimits.h"
#include "model/globals.h"
#include "platform/qt/annotationEditBox.h"
#include "platform/qt/hintBox.h"
#include "platform/qt/qtCanvas.h"
#include "platform/qt/qtString.h"
#include "properties/propertiesHost.h"
#include "properties/qt/qtPropertiesHost.h"
#include "properties/settingsPanelState.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QToolBar>

namespace {

// A QPointer becomes null by itself when the window is deleted, so a stale pointer is never handed
// out.
QPointer<DrawingBoardWindow> s_board;

// The designed canvas of 621 x 502 pixels, in a window that keeps its controls where the board has
// always had them; it may grow, never shrink below 840 x 648.
constexpr int kStartWidth = 847;
// At the start size the resize layout gives the canvas 847 - 226 = 621 by 650 - 148 = 502, the
// designed canvas.
constexpr int kStartHeight = 650;
constexpr int kMinimumWidth = 840;
constexpr int kMinimumHeight = 648;
constexpr int kCanvasLeft = 84;
// 68 is where the toolbar ends (22 + 46).
constexpr int kCanvasTop = 68;

// The settings panel's board half follows the board window while it is open.
SettingsPanelBinder* panelBinder() {
    // Null when the properties host is not the Qt one; the binder is then skipped on open and on
    // close.
    auto* host = dynamic_cast<QtPropertiesHost*>(&propertiesHost());
    return host ? &host->binder() : nullptr;
}

// Auto-exclusion is off because showToolChecks sets every check itself, which lets no button be
// checked while a component tool is chosen.
QRadioButton* toolButton(const char* name, const char* text, QWidget* parent, int top) {
    auto* b = new QRadioButton(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setAutoExclusive(false);
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(8, top, 72, 22);
    return b;
}

} // namespace

DrawingBoardWindow::DrawingBoardWindow(BoardWindowShell shell)
    : QWidget(nullptr, Qt::Window), shell_(std::move(shell)) {
    setObjectName(QStringLiteral("电路图手绘板"));
    setWindowTitle(QStringLiteral("电路图手绘板"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The pictures first: the component box and the grid icon show them.
    loadBoardPictures();
    menuBar_ = buildBoardMenuBar(this, menu_);
    toolbar_ = buildBoardToolbar(this);
    buildToolBox();
    box_ = new BoardComponentBox(this);
    box_->move(0, 192);
    canvas_ = new BoardCanvasWidget(this);
    canvas_->move(kCanvasLeft, kCanvasTop);
    hint_ = new HintBox(QStringLiteral("手绘提示超级编辑框"), this);
    panel_ = new BoardPanel(this);
    annotations_ = new AnnotationEditBox(canvas_, QStringLiteral("手绘注释编辑框"));
    // Set before connectControls and onDrawingBoardWindowCreated. setBoardTool and the other
    // commands they run find the window only through drawingBoardWindow().
    s_board = this;
    connectControls();
    // The minimum is set before the first resize, so the start size is held to it from the outset.
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    resize(kStartWidth, kStartHeight);
    onDrawingBoardWindowCreated();
}

// The blue frame runs from y 69 to 178. The three buttons sit 24 pixels apart at 96, 120 and 144,
// and the 5-pixel colour strip sits at 168. The event filter is what makes the strip clickable.
void DrawingBoardWindow::buildToolBox() {
    toolFrame_ = new QLabel(this);
    toolFrame_->setObjectName(QStringLiteral("工具箱底标签"));
    toolFrame_->setGeometry(0, 69, 85, 109);
    toolFrame_->setStyleSheet(QStringLiteral("background: rgb(0, 128, 192);"));
    toolTitle_ = new QLabel(QStringLiteral("工具箱"), this);
    toolTitle_->setObjectName(QStringLiteral("工具箱顶标签"));
    toolTitle_->setGeometry(4, 70, 77, 24);
    toolTitle_->setIndent(4);
    toolTitle_->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    const QString style =
        QStringLiteral("QRadioButton { background: white; border: 1px solid rgb(0, 96, 150); }"
                       "QRadioButton:checked { background: #ffd24d; }");
    select_ = toolButton("手绘_选择", "选择", this, 96);
    erase_ = toolButton("手绘_删除", "删除", this, 120);
    wire_ = toolButton("手绘_导线", "导线", this, 144);
    for (QRadioButton* b : {select_, erase_, wire_})
        b->setStyleSheet(style);
    colourStrip_ = new QLabel(this);
    colourStrip_->setObjectName(QStringLiteral("手绘导线标签"));
    colourStrip_->setGeometry(8, 168, 72, 5);
    colourStrip_->setToolTip(QStringLiteral("导线颜色：单击改用导线工具"));
    colourStrip_->setCursor(Qt::PointingHandCursor);
    colourStrip_->installEventFilter(this);
}

void DrawingBoardWindow::connectControls() {
    connect(select_, &QRadioButton::clicked, this, [] { onBoardSelectToolClick(); });
    connect(erase_, &QRadioButton::clicked, this, [] { onBoardDeleteToolClick(); });
    connect(wire_, &QRadioButton::clicked, this, [] { onBoardWireToolClick(); });
    box_->onChoose = [](int entry) { onBoardComponentButtonClick(entry); };
    // Pressing the box's pager gives keyboard focus back to the canvas.
    box_->onPagerPress = [this] { canvas_->setFocus(); };

    canvas_->onLeftPress = onBoardCanvasLeftDown;
    canvas_->onMove = onBoardCanvasMouseMove;
    canvas_->onLeftRelease = onBoardCanvasLeftUp;
    canvas_->onDoubleClick = onBoardCanvasDoubleClick;
    canvas_->onRightPress = onBoardCanvasRightDown;
    canvas_->onFocusLost = onBoardCanvasLostFocus;
    // A right press inside the annotation box switches to the select tool.
    annotations_->onRightPress = [] { switchBoardToSelectTool(); };
    // Pressing the hint box stores the annotation being typed.
    hint_->onPress = [] { commitBoardAnnotation(); };

    panel_->onNamePress = onBoardNameEditLeftDown;
    panel_->onTurn = onBoardTurnLabelLeftDown;
    panel_->onGridIconDoubleClick = onBoardGridIconDoubleClick;
    panel_->onHint = [this](const std::string& text) { showHint(text); };
    panel_->onToggleBold = toggleBoardAnnotationBold;
    panel_->onToggleItalic = toggleBoardAnnotationItalic;
    panel_->onToggleUnderline = toggleBoardAnnotationUnderline;
    panel_->onFaceChosen = onBoardFontNameListItemSelected;
    panel_->onSizeChosen = onBoardFontSizeListItemSelected;
    panel_->onTypeStep = onBoardArrowTypeSpinnerStep;
    panel_->onBladeStep = onBoardArrowBladeSpinnerStep;
    panel_->onShaftStep = onBoardArrowShaftSpinnerStep;
    panel_->onColourPicked = pickBoardBarColour;
    panel_->onComponentBarHover = onBoardComponentColourBarMouseMove;
}

void DrawingBoardWindow::onDrawingBoardWindowCreated() {
    // Centres the window on the primary screen, 50 pixels right of centre, at the top. On a
    // 1920-wide screen with the window at 847 wide, x = 960 - 423 + 50 = 587.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().width() / 2 - width() / 2 + 50, 0);
    // A new board is empty, with the grid shown, the power supply as the tool, black, at rest.
    clearBoardModel();
    resetBoardView();
    // The freshly emptied board counts as unmodified, so closing it at once asks nothing.
    markDocumentUnmodified(DocumentKind::Drawing);
    g_boardHelpText = std::string(kBoardHelpText);
    panel_->showGridIcon(true);

    panel_->fillFontList();
    // The annotation font starts as the hint box's, in a size a document can hold.
    FontRecord font;
    const QFont hintFont = hint_->currentCharFormat().font();
    font.face = fromQ(hintFont.family());
    // pointSize() is -1 for a font sized in pixels, so such a hint font falls back to 9; a
    // positive size is held to the document's limit.
    font.size = hintFont.pointSize() > 0 ? heldToFontSizeLimit(hintFont.pointSize()) : 9;
    annotations_->setFont(font);
    panel_->showFont(font);

    // Settings are read before the arrow settings and habit checks are shown, since those show
    // what was read.
    readBoardSettings();
    panel_->showArrowSettings();
    showBoardHabitChecks();

    // renderBoard now draws through the canvas; setBoardTarget({}) on close detaches it again.
    setBoardTarget({[this](const std::function<void(Canvas&)>& draw) { canvas_->drawAndPresent(draw); }, {}});
    if (SettingsPanelBinder* binder = panelBinder()) binder->setBoardPanel(this);
    if (auto* host = dynamic_cast<QtPropertiesHost*>(&propertiesHost())) host->redrawBoardHook = renderBoard;
    installDrawingDocumentHooks();
    // Runs last, once the document hooks and the render target are in place, and setBoardTool
    // reaches this window through s_board.
    setBoardTool();
    showColour(g_boardColour);
}

DrawingBoardWindow::~DrawingBoardWindow() {
    onDrawingBoardWindowDestroying();
}

// closeEvent and the destructor both call this; released_ makes the second call return at once.
void DrawingBoardWindow::onDrawingBoardWindowDestroying() {
    // Once, when the window closes (its widgets go a moment later) or is deleted while open.
    if (released_) return;
    released_ = true;
    // Cleared first, so commands run during the teardown find no window and leave the widgets
    // alone.
    if (s_board == this) s_board = nullptr;
    // Nothing of the board outlives its window: the drawing, every gesture, the pictures.
    annotations_->discard();
    setBoardTarget({});
    setDocumentHooks(DocumentKind::Drawing, {});
    if (SettingsPanelBinder* binder = panelBinder()) binder->setBoardPanel(nullptr);
    if (auto* host = dynamic_cast<QtPropertiesHost*>(&propertiesHost())) host->redrawBoardHook = nullptr;
    clearBoardModel();
    g_boardPanel = BoardPanelState{};
    releaseBoardPictures();
}

void DrawingBoardWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    onDrawingBoardWindowResized();
}

void DrawingBoardWindow::onDrawingBoardWindowResized() {
    // While minimised no layout is done; changeEvent reruns it when the window is restored.
    if (!layoutEnabled_) return;
    const int w = width(), h = height();
    menuBar_->setGeometry(0, 0, w, 22);
    toolbar_->setGeometry(0, 22, w, 46);
    // At the start size of 847 x 650 the panel sits at x 707, 507 high, the canvas is 621 x 502,
    // and the hint box sits at y 573, 832 wide.
    panel_->setGeometry(w - 140, 66, 135, h - 143);
    canvas_->resize(w - 226, h - 148);
    hint_->setGeometry(4, h - 77, w - 15, 73);
    // The component box is laid out for the canvas's new height, so the canvas is resized first;
    // the board is redrawn at the new size last.
    box_->layoutFor(canvas_->height());
    renderBoard();
}

void DrawingBoardWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    // A minimised window stops laying out; any other state change turns layout back on and runs it
    // once for the size the window now has.
    layoutEnabled_ = !(windowState() & Qt::WindowMinimized);
    if (layoutEnabled_) onDrawingBoardWindowResized();
}

void DrawingBoardWindow::closeEvent(QCloseEvent* event) {
    // If the user keeps the unsaved drawing, the ignored event leaves the window open with
    // everything in place.
    if (!confirmDiscardChanges(DocumentKind::Drawing)) {
        event->ignore();
        return;
    }
    event->accept();
    // The teardown runs here, at once. WA_DeleteOnClose deletes the window later, and the
    // destructor's call then returns early.
    onDrawingBoardWindowDestroying();
}

bool DrawingBoardWindow::eventFilter(QObject* watched, QEvent* event) {
    // Presses on the colour strip are consumed here and pick the wire tool; every other event
    // passes through.
    if (watched == colourStrip_ && event->type() == QEvent::MouseButtonPress) {
        onBoardWireColourLabelLeftDown();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// For a component or any other tool all three buttons end up unchecked; the box refresh marks its
// own entry.
void DrawingBoardWindow::showToolChecks() {
    select_->setChecked(g_boardTool.is(ToolType::Select));
    erase_->setChecked(g_boardTool.is(ToolType::Delete));
    wire_->setChecked(g_boardTool.is(ToolType::Wire));
    box_->refresh();
}

void DrawingBoardWindow::showColour(int colour) {
    // The strip shows the colour as a CSS colour name, and the annotation box types in the same
    // colour.
    colourStrip_->setStyleSheet(QStringLiteral("background: %1;").arg(toQColor(colour).name()));
    annotations_->setColour(colour);
}

void DrawingBoardWindow::showHint(const std::string& text) {
    hint_->showText(text);
}

// The shell is used only when a window is created; an open window keeps the shell it was built
// with and is only brought to the front.
DrawingBoardWindow* showDrawingBoard(const BoardWindowShell& shell) {
    if (!s_board) {
        auto* board = new DrawingBoardWindow(shell);
        board->show();
        return board;
    }
    if (s_board->isMinimized()) s_board->showNormal();
    s_board->raise();
    s_board->activateWindow();
    return s_board;
}

DrawingBoardWindow* drawingBoardWindow() {
    return s_board;
}

bool closeBoardWindow() {
    if (!s_board) return true;
    // close() runs closeEvent, so this is false when the user keeps an unsaved drawing.
    return s_board->close();
}

QImage drawingBoardPicture() {
    return s_board ? s_board->canvas()->picture() : QImage();
}
