/*
 * Builds the three-page settings tab control and moves values between its widgets and the
 * program's state. The component page is only laid out here: its read-only boxes and captions get
 * object names by which other code finds and fills them. The annotation page reports the edited
 * font through onAnnotationFontChanged. The arrow page instead writes straight into the arrow
 * globals, which the preview also paints from. The show methods load stored values into the
 * widgets with a showing flag raised, so the change handlers ignore the signals those loads fire,
 * and each page's colour bar forwards picks and hovers to the panel's callbacks.
 */
#include "app/settingsPanel.h"

#include "area/render/drawArrow.h"
#include "model/documentLimits.h"
#include "model/globals.h"
#include "platform/qt/colourBar.h"
#include "platform/qt/qtCanvas.h"
#include "platform/qt/qtString.h"
#include "platform/qt/savableText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Two object names and the caption text for one row: the label's name, its caption, and the edit
// box's name.
struct ValueRow {
    const char* label;
    const char* caption;
    const char* edit;
};
// The panel's rows, caption first; the five value captions are the ones a reset restores.
constexpr ValueRow kRows[] = {
    {"名称标签", "名称：", "名称编辑框"},
    {"类别标签", "类别：", "类别编辑框"},
    {"电压标签", "电压(Ⅴ)：", "电压编辑框"},
    {"电阻标签", "电阻(Ω)：", "电阻值编辑框"},
    {"触点位标签", "触点位置(%)：", "触点位编辑框"},
    {"额压标签", "额定电压(V)：", "额压编辑框"},
    {"额流标签", "额定电流(A)：", "额流编辑框"},
};

// A bold blue heading for a page, named so that it can be found by object name.
QLabel* titleLabel(const char* name, const char* text, QWidget* parent) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setStyleSheet(QStringLiteral("font-weight: bold; color: #005a8c;"));
    return l;
}

// These are the offered sizes, in ascending order. A document size that is not listed is added to
// the box when that font is shown.
constexpr int kFontSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36};
static_assert(std::end(kFontSizes)[-1] == kMaxFontSize, "documents hold every size the list offers, no more");

// The thickest shaft a blade allows, never below 1.
int shaftLimit(int blade) {
    // The blade spin box runs from 10 to 30, so the limit runs from 2 to 12. For example, blade 16
    // gives 16/2 - 3 = 5, and blade 8 would give max(1, 1) = 1.
    return std::max(1, blade / 2 - 3);
}

} // namespace

ArrowPreview::ArrowPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("实物箭头画板"));
    setFixedSize(100, 40);
}

void ArrowPreview::paintEvent(QPaintEvent*) {
    // The arrow is drawn into an off-screen white image first. The inner braces end the canvas,
    // and with it its painter, before the image is copied onto the widget.
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QtCanvas canvas(image);
        canvas.painter().setRenderHint(QPainter::Antialiasing);
        // It paints from the globals and the current colour, so after those change it needs only
        // update() to show them.
        drawArrow(canvas, g_arrowType, g_currentColour, g_arrowBlade, g_arrowShaft, 8, 20, 84, 0);
    }
    QPainter(this).drawImage(0, 0, image);
}

SettingsPanel::SettingsPanel(QWidget* parent, QLineEdit* focusSink)
    : QTabWidget(parent), focusSink_(focusSink) {
    setObjectName(QStringLiteral("实物选择夹"));
    addTab(buildComponentPage(), QStringLiteral("元件设置"));
    addTab(buildAnnotationPage(), QStringLiteral("注释字体"));
    addTab(buildArrowPage(), QStringLiteral("箭头设置"));
    setFixedWidth(226);
}

ColourBar* SettingsPanel::colourBar(const char* name, QWidget* page) {
    auto* bar = new ColourBar(QString::fromUtf8(name), page);
    // The callbacks are read when a pick happens, so they may be assigned after construction.
    // While they are unset, picks and hovers are ignored.
    bar->onPick = [this](int colour) {
        if (onColourPicked) onColourPicked(colour);
    };
    bar->onHover = [this] {
        if (onColourBarHover) onColourBarHover();
    };
    return bar;
}

QWidget* SettingsPanel::buildComponentPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(titleLabel("标签_设置", "当前元件设置", page));
    // Kept so componentGroup() can hand the group to the code that fills its rows.
    group_ = new QGroupBox(page);
    group_->setObjectName(QStringLiteral("元件设置分组框"));
    // Some fonts hold an empty glyph for the Roman numeral of "电压(Ⅴ)："; a Latin face first
    // draws it, the Chinese characters still come from the usual face.
    QFont captions = group_->font();
    captions.setFamilies({QStringLiteral("DejaVu Sans"), captions.family()});
    group_->setFont(captions);
    auto* form = new QFormLayout(group_);
    form->setContentsMargins(6, 6, 6, 6);
    form->setVerticalSpacing(4);
    for (const auto& row : kRows) {
        auto* label = new QLabel(QString::fromUtf8(row.caption), group_);
        label->setObjectName(QString::fromUtf8(row.label));
        auto* edit = new QLineEdit(group_);
        edit->setObjectName(QString::fromUtf8(row.edit));
        // Every value box is read-only; the rows display properties and are never edited here.
        edit->setReadOnly(true);
        // Only the name and category boxes are filtered, so only they pass their focus on to the
        // hidden sink; see eventFilter.
        if (std::string_view(row.edit) == "名称编辑框" || std::string_view(row.edit) == "类别编辑框")
            edit->installEventFilter(this);
        form->addRow(label, edit);
    }
    auto* iconRow = new QHBoxLayout;
    auto* iconCaption = new QLabel(QStringLiteral("参数显示："), group_);
    auto* icon = new QLabel(group_);
    // The 12×12 icon label is left empty here and is found later by its object name.
    icon->setObjectName(QStringLiteral("实物问对框"));
    icon->setFixedSize(12, 12);
    iconRow->addWidget(iconCaption);
    iconRow->addWidget(icon);
    iconRow->addStretch();
    form->addRow(iconRow);
    layout->addWidget(group_);

    layout->addWidget(titleLabel("标签_说明", "元件说明", page));
    auto* scroll = new QScrollArea(page);
    // A resizable widget lets the word-wrapped description take the scroll area's width and scroll
    // only vertically.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* description = new QLabel(scroll);
    description->setObjectName(QStringLiteral("元件说明标签"));
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll->setWidget(description);
    // Stretch factor 1 gives the description all the height the other widgets leave.
    layout->addWidget(scroll, 1);
    layout->addWidget(colourBar("实物元件彩条框", page));
    return page;
}

QWidget* SettingsPanel::buildAnnotationPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* group = new QGroupBox(QStringLiteral("注释文字字体"), page);
    group->setObjectName(QStringLiteral("实物注释分组框"));
    auto* form = new QFormLayout(group);
    fontFamily_ = new QComboBox(group);
    fontFamily_->setObjectName(QStringLiteral("字体名列表框"));
    fontSize_ = new QComboBox(group);
    fontSize_->setObjectName(QStringLiteral("字体大小列表框"));
    for (int s : kFontSizes)
        fontSize_->addItem(QString::number(s));
    bold_ = new QCheckBox(QStringLiteral("粗体"), group);
    bold_->setObjectName(QStringLiteral("粗体复选框"));
    italic_ = new QCheckBox(QStringLiteral("倾斜"), group);
    italic_->setObjectName(QStringLiteral("倾斜复选框"));
    underline_ = new QCheckBox(QStringLiteral("下划线"), group);
    underline_->setObjectName(QStringLiteral("下划线复选框"));
    form->addRow(QStringLiteral("字体："), fontFamily_);
    form->addRow(QStringLiteral("字号："), fontSize_);
    form->addRow(bold_);
    form->addRow(italic_);
    form->addRow(underline_);
    layout->addWidget(group);
    auto* help = new QLabel(
        QStringLiteral("选中注释工具后单击实验区即可输入文字，字体设置作用于正在输入及以后输入的注释。"
                       "\n点击下方彩条可选择文字颜色。"),
        page);
    help->setWordWrap(true);
    layout->addWidget(help);
    layout->addStretch();
    layout->addWidget(colourBar("实物注释彩条框", page));

    // The handler reads every widget, so a change to any one of them reports the whole font. It is
    // muted while showingFont_ is raised.
    auto changed = [this] {
        if (showingFont_) return;
        font_ = panelFont();
        if (onAnnotationFontChanged) onAnnotationFontChanged(font_);
    };
    // currentTextChanged also fires while the list is cleared and refilled, which is why
    // fillFontFamilies raises showingFont_.
    connect(fontFamily_, &QComboBox::currentTextChanged, this, changed);
    connect(fontSize_, &QComboBox::currentTextChanged, this, changed);
    for (auto* box : {bold_, italic_, underline_})
        connect(box, &QCheckBox::toggled, this, changed);
    return page;
}

QWidget* SettingsPanel::buildArrowPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* group = new QGroupBox(QStringLiteral("新箭头样式"), page);
    group->setObjectName(QStringLiteral("实物箭头分组框"));
    auto* form = new QFormLayout(group);
    arrowType_ = new QComboBox(group);
    arrowType_->setObjectName(QStringLiteral("箭头类型列表框"));
    arrowType_->addItems({QStringLiteral("实心箭头"), QStringLiteral("空心箭头")});
    blade_ = new QSpinBox(group);
    blade_->setObjectName(QStringLiteral("箭刃调节器"));
    blade_->setRange(10, 30);
    // The shaft range is set only by showArrowSettings and by the change handler, both from
    // shaftLimit.
    shaft_ = new QSpinBox(group);
    shaft_->setObjectName(QStringLiteral("箭柄调节器"));
    form->addRow(QStringLiteral("类型："), arrowType_);
    form->addRow(QStringLiteral("箭刃长："), blade_);
    form->addRow(QStringLiteral("箭柄粗："), shaft_);
    preview_ = new ArrowPreview(group);
    form->addRow(QStringLiteral("预览："), preview_);
    layout->addWidget(group);
    auto* help = new QLabel(
        QStringLiteral("选中箭头工具后在实验区按下鼠标并拖动即可画出箭头。\n点击下方彩条可选择箭头颜色。"),
        page);
    help->setWordWrap(true);
    layout->addWidget(help);
    layout->addStretch();
    layout->addWidget(colourBar("实物箭头彩条框", page));

    // The blade is read before the shaft limit is worked out from it. setMaximum also clamps the
    // shaft box's own value, which re-enters this handler with the same results. For example,
    // blade 16 and shaft 8 give limit 5, so g_arrowShaft becomes 5 and the hint reads "…上限值为5。".
    auto changed = [this] {
        if (showingArrow_) return;
        g_arrowType = arrowType_->currentIndex();
        g_arrowBlade = blade_->value();
        int limit = shaftLimit(g_arrowBlade);
        shaft_->setMaximum(limit);
        g_arrowShaft = std::min(shaft_->value(), limit);
        preview_->update();
        if (onArrowSettingsChanged)
            onArrowSettingsChanged("当前箭刃长对应的箭柄粗上限值为" + std::to_string(limit) + "。");
    };
    connect(arrowType_, &QComboBox::currentIndexChanged, this, changed);
    connect(blade_, &QSpinBox::valueChanged, this, changed);
    connect(shaft_, &QSpinBox::valueChanged, this, changed);
    return page;
}

void SettingsPanel::fillFontFamilies() {
    // Clearing and refilling both change the current text; the raised flag keeps them from
    // reporting a font.
    showingFont_ = true;
    fontFamily_->clear();
    fontFamily_->addItems(savableFontFamilies());
    showingFont_ = false;
}

void SettingsPanel::showAnnotationFont(const FontRecord& font) {
    showingFont_ = true;
    // font_ is stored first, so panelFont keeps any fields beyond the five the widgets show.
    font_ = font;
    int index = fontFamily_->findText(toQ(font.face));
    // A face missing from the list is appended so the document's own face can still show. An empty
    // face leaves the index at -1, which clears the selection, and panelFont then reads an empty
    // face.
    if (index < 0 && !font.face.empty()) {
        fontFamily_->addItem(toQ(font.face));
        index = fontFamily_->count() - 1;
    }
    fontFamily_->setCurrentIndex(index);
    int sizeIndex = fontSize_->findText(QString::number(font.size));
    // An unlisted size such as 13 is appended after 36 and then selected.
    if (sizeIndex < 0) {
        fontSize_->addItem(QString::number(font.size));
        sizeIndex = fontSize_->count() - 1;
    }
    fontSize_->setCurrentIndex(sizeIndex);
    bold_->setChecked(font.bold != 0);
    italic_->setChecked(font.italic != 0);
    underline_->setChecked(font.underline != 0);
    showingFont_ = false;
}

FontRecord SettingsPanel::panelFont() const {
    FontRecord f = font_;
    f.face = fromQ(fontFamily_->currentText());
    // Text that is not a number, including an empty box, gives size 0.
    f.size = fontSize_->currentText().toInt();
    f.bold = bold_->isChecked() ? 1 : 0;
    f.italic = italic_->isChecked() ? 1 : 0;
    f.underline = underline_->isChecked() ? 1 : 0;
    return f;
}

void SettingsPanel::showArrowSettings() {
    showingArrow_ = true;
    // Any type but 1 shows as the solid arrow.
    arrowType_->setCurrentIndex(g_arrowType == 1 ? 1 : 0);
    blade_->setValue(g_arrowBlade);
    // The range is set before the value; otherwise the value would be clamped to the old limit. A
    // stored shaft above the limit shows clamped, and the global is left unchanged because the
    // handler is muted.
    shaft_->setRange(1, shaftLimit(g_arrowBlade));
    shaft_->setValue(g_arrowShaft);
    showingArrow_ = false;
    preview_->update();
}

void SettingsPanel::resetCaptions() {
    for (const auto& row : kRows) {
        // The name and category captions are skipped. The remaining captions are looked up by
        // object name, and any that is not found is passed over.
        if (std::string_view(row.label) == "名称标签" || std::string_view(row.label) == "类别标签") continue;
        if (auto* l = findChild<QLabel*>(QString::fromUtf8(row.label)))
            l->setText(QString::fromUtf8(row.caption));
    }
}

bool SettingsPanel::eventFilter(QObject* watched, QEvent* event) {
    // The name and category boxes are never typed into: focus goes straight to the hidden sink.
    if (event->type() == QEvent::FocusIn && focusSink_) focusSink_->setFocus();
    return QTabWidget::eventFilter(watched, event);
}
