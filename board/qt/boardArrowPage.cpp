// The arrow page of the board's panel: the type, blade and shaft spinners, the two read-only
// boxes they step, and the preview of the next arrow.
#include "area/render/drawArrow.h"
#include "board/model/boardState.h"
#include "board/qt/boardCanvas.h"
#include "board/qt/boardPanel.h"
#include "board/qt/stepSpinner.h"
#include "platform/qt/colourBar.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

// A fixed size, so the image the paint event allocates is always this small strip.
BoardArrowPreview::BoardArrowPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("手绘箭头画板"));
    setFixedSize(57, 32);
}

void BoardArrowPreview::paintEvent(QPaintEvent*) {
    // The image is sized in device pixels and given the ratio, so drawing uses logical coordinates
    // yet stays sharp on dense screens.
    QImage image(size() * devicePixelRatioF(), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatioF());
    // Reads the arrow globals at paint time, so each repaint shows the arrow the next drag would
    // draw with the current type, colour, blade and shaft.
    drawOnBoardImage(image, [](Canvas& canvas) {
        canvas.clear(0xFFFFFF);
        drawArrow(canvas, g_boardArrowType, g_boardColour, g_boardArrowBlade, g_boardArrowShaft, 0, 16, 48,
                  0);
    });
    QPainter(this).drawImage(0, 0, image);
}

QWidget* BoardPanel::buildArrowPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 4, 2, 2);
    auto* group = new QGroupBox(QStringLiteral("画箭头设置"), page);
    group->setObjectName(QStringLiteral("手绘箭头分组框"));
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 6, 4, 6);
    grid->setVerticalSpacing(8);
    // Each spinner keeps a pointer to the panel's handler member and reads it at step time, so a
    // handler assigned after the page is built still takes effect; while it is empty, steps are
    // ignored.
    auto spinner = [&](const char* name, std::function<void(int)>* handler) {
        auto* s = new StepSpinner(QString::fromUtf8(name), group);
        s->onStep = [handler](int step) {
            if (*handler) (*handler)(step);
        };
        return s;
    };
    auto box = [&](const char* name) {
        auto* edit = new QLineEdit(group);
        edit->setObjectName(QString::fromUtf8(name));
        edit->setReadOnly(true); // only the spinners change it
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setAlignment(Qt::AlignRight);
        return edit;
    };
    // The type row has no value box: its label spans two columns and its spinner takes the third.
    grid->addWidget(new QLabel(QStringLiteral("箭头类型："), group), 0, 0, 1, 2);
    grid->addWidget(spinner("手绘箭头调节器", &onTypeStep), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("箭刃长："), group), 1, 0);
    blade_ = box("手绘箭刃编辑框");
    grid->addWidget(blade_, 1, 1);
    grid->addWidget(spinner("手绘箭刃调节器", &onBladeStep), 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("箭柄粗："), group), 2, 0);
    shaft_ = box("手绘箭柄编辑框");
    grid->addWidget(shaft_, 2, 1);
    grid->addWidget(spinner("手绘箭粗调节器", &onShaftStep), 2, 2);
    preview_ = new BoardArrowPreview(group);
    grid->addWidget(preview_, 3, 0, 1, 3, Qt::AlignHCenter);
    layout->addWidget(group);
    auto* help = new QLabel(
        QStringLiteral(
            "选中箭头工具后在绘图区按下鼠标并拖动即可画出箭头，松开处为箭头尖端；颜色点击下方彩条选择。"),
        page);
    help->setWordWrap(true);
    layout->addWidget(help);
    layout->addStretch();
    // Slot 2 of bars_ holds this page's colour bar.
    bars_[2] = makeColourBar("手绘箭头彩条框", page);
    layout->addWidget(bars_[2]);
    return page;
}

// Only shows the globals: it writes nothing, so it must run after a step has changed the blade or
// the shaft for the boxes and preview to match.
void BoardPanel::showArrowSettings() {
    blade_->setText(QString::number(g_boardArrowBlade));
    shaft_->setText(QString::number(g_boardArrowShaft));
    preview_->update();
}
