/*
 * Builds the parameter dialog's controls at fixed places, then arranges them for g_paramOperation
 * and the selected component's kind: a default-or-typed choice, a list, or a single entry. The
 * buttons, the entry's Enter key and the list feed the dialog's slots. The OK button packs the
 * controls' state into a ParameterInput for the core's onParamOkButtonClick, whose outcome decides
 * whether the dialog closes. runParameterDialog makes a new dialog on each call and runs it
 * through the installed runner or exec.
 */
#include "properties/qt/parameterDialog.h"

#include "model/globals.h"
#include "platform/qt/qtString.h"
#include "platform/qt/savableText.h"
#include "properties/parameterLayout.h"
#include "properties/parameterStore.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// While this is empty, runParameterDialog runs the dialog with exec.
ParameterDialogRunner g_runner;

// Creates a child widget of type W with the given object name and geometry; the parent owns it
// through Qt's parent-child tree.
template <class W> W* control(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromUtf8(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

std::optional<Kind> kindOfSelected() {
    // When the selection is not a valid component, parameterDialogLayout gets nullopt instead of a
    // kind.
    if (!g_components.valid(g_selectedComponent)) return std::nullopt;
    return g_components.at(g_selectedComponent).kind;
}

} // namespace

ParameterDialog::ParameterDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ParameterDialog"));
    setModal(true);
    // The height given here is replaced by the layout's height in onParameterDialogCreated.
    setGeometry(50, 50, kParamDialogWidth, 158);
    prompt_ = control<QLabel>(this, "参数修改提示标签", 16, 5, 160, 16);
    defaultChoice_ = control<QRadioButton>(this, "默认参数单选框", 20, 28, 120, 24);
    list_ = control<QComboBox>(this, "参数组合框", 120, 24, 100, 20);
    inputChoice_ = control<QRadioButton>(this, "输入参数单选框", 20, 56, 120, 24);
    edit_ = control<QLineEdit>(this, "参数编辑框", 40, 54, 188, 26);
    ok_ = control<QPushButton>(this, "确定修改按钮", 48, 92, 60, 24);
    cancel_ = control<QPushButton>(this, "取消修改按钮", 136, 92, 60, 24);
    ok_->setText(QStringLiteral("确定"));
    cancel_->setText(QStringLiteral("取消"));
    // With neither button auto-default, Enter in the entry presses no button; it acts only through
    // the returnPressed connection.
    ok_->setAutoDefault(false);
    cancel_->setAutoDefault(false);
    // The filter lets every focus-in on the entry, by mouse or by Tab, tick the input radio
    // button.
    edit_->installEventFilter(this);
    keepTextSavable(edit_); // a name goes into the document, which must stay savable
    connect(ok_, &QPushButton::clicked, this, [this] { onParamOkButtonClick(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { onParamCancelButtonClick(); });
    connect(inputChoice_, &QRadioButton::clicked, this, [this] { onParamInputRadioClick(); });
    // activated fires only when the user picks an item, not when the code sets the index, so focus
    // moves to OK only after a real choice.
    connect(list_, QOverload<int>::of(&QComboBox::activated), this,
            [this](int) { onParamComboListClosed(); });
    connect(edit_, &QLineEdit::returnPressed, this, [this] { onParamOkButtonClick(); });
    // The layout is applied last, once every control exists and is connected.
    onParameterDialogCreated();
}

void ParameterDialog::onParameterDialogCreated() {
    setWindowTitle(toQ(g_paramOperation));
    const ParameterDialogLayout layout = parameterDialogLayout(g_paramOperation, kindOfSelected());
    setFixedSize(kParamDialogWidth, layout.height - g_frameDeltaH);
    prompt_->setText(toQ(layout.prompt));
    // The input mode is a hint to input methods only: "≈0", "∞" and "无穷大" must stay typeable,
    // and onParamOkButtonClick checks whatever was typed.
    edit_->setInputMethodHints(layout.mode == ParamInputMode::Integer   ? Qt::ImhDigitsOnly
                               : layout.mode == ParamInputMode::Decimal ? Qt::ImhFormattedNumbersOnly
                                                                        : Qt::ImhNone);
    // The choice-and-entry arrangement puts OK and Cancel at 92 under two rows; the list and entry
    // arrangements put them at 64 under one row.
    switch (layout.layout) {
    case ParamLayout::ChoiceOrEntry:
        list_->hide();
        edit_->setGeometry(40, 54, 188, edit_->height());
        edit_->show();
        ok_->move(ok_->x(), 92);
        cancel_->move(cancel_->x(), 92);
        defaultChoice_->setText(toQ(layout.defaultChoice));
        defaultChoice_->show();
        inputChoice_->show();
        edit_->setFocus();
        // Called directly as well as through the focus-in filter, so the input radio button is
        // ticked at once.
        onParamEditGotFocus();
        break;
    case ParamLayout::List:
        list_->clear();
        for (const auto& item : layout.items)
            list_->addItem(toQ(item));
        // An empty item list leaves the combo box at index -1, which reaches the core as
        // listIndex.
        list_->setCurrentIndex(list_->count() > 0 ? 0 : -1);
        list_->setGeometry(16, list_->y(), 212, list_->height());
        list_->show();
        ok_->move(ok_->x(), 64);
        cancel_->move(cancel_->x(), 64);
        defaultChoice_->hide();
        inputChoice_->hide();
        edit_->hide();
        ok_->setFocus();
        break;
    case ParamLayout::Entry:
        // The entry is widened to take the row that the hidden radio buttons and list would use.
        edit_->setGeometry(16, 24, 212, edit_->height());
        edit_->show();
        ok_->move(ok_->x(), 64);
        cancel_->move(cancel_->x(), 64);
        defaultChoice_->hide();
        inputChoice_->hide();
        list_->hide();
        edit_->setFocus();
        onParamEditGotFocus();
        break;
    }
}

bool ParameterDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::FocusIn) onParamEditGotFocus();
    return QDialog::eventFilter(watched, event);
}

void ParameterDialog::onParamEditGotFocus() {
    defaultChoice_->setChecked(false);
    inputChoice_->setChecked(true);
}

void ParameterDialog::onParamInputRadioClick() {
    // A blank entry, or one holding only spaces, gets the focus; an entry with text keeps focus
    // where it is.
    if (withoutSpaces(fromQ(edit_->text())).empty()) edit_->setFocus();
}

void ParameterDialog::onParamComboListClosed() {
    ok_->setFocus();
}

void ParameterDialog::onParamCancelButtonClick() {
    reject();
}

void ParameterDialog::onParamOkButtonClick() {
    ParameterInput input;
    input.listIndex = list_->currentIndex();
    // The default choice is hidden in the list and entry arrangements, so the core can tell them
    // from the choice-and-entry one.
    input.defaultChoiceVisible = !defaultChoice_->isHidden();
    input.defaultChoiceChecked = defaultChoice_->isChecked();
    input.inputChecked = inputChoice_->isChecked();
    input.editText = fromQ(edit_->text());
    const ParameterOutcome outcome = ::onParamOkButtonClick(input);
    // When the core keeps the dialog open, the entry is emptied and focused so the user can type
    // again.
    if (outcome.close) {
        accept();
        return;
    }
    edit_->clear();
    edit_->setFocus();
}

ParameterDialogRunner setParameterDialogRunner(ParameterDialogRunner runner) {
    // Moving the old runner out before assigning lets the caller put it back later; putting back
    // an empty runner restores exec.
    ParameterDialogRunner previous = std::move(g_runner);
    g_runner = std::move(runner);
    return previous;
}

void runParameterDialog(QWidget* parent) {
    // The dialog lives on the stack and is destroyed when the runner or exec returns; exec's
    // result is not used.
    ParameterDialog dialog(parent);
    if (g_runner)
        g_runner(dialog);
    else
        dialog.exec();
}
