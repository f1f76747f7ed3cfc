/*
 * Builds Qt message boxes and file dialogs from the program's texts and runs them modally for the
 * message-box and file-dialog services. makeMessageBox and makeFileDialog only set up and return a
 * dialog; the service methods parent it on the active window, call exec and map Qt's result back
 * to the program's answers. QtFileDialogs keeps the folder of the last chosen file in lastFolder_,
 * and a dialog given no start path opens there.
 */
#include "platform/qt/qtDialogs.h"

#include "platform/qt/qtString.h"

#include <QApplication>
#include <QFileInfo>

namespace {

QMessageBox::Icon toQIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    }
    return QMessageBox::NoIcon;
}

// Texts use "\r\n" for a line break; a label wants "\n".
QString boxText(std::string_view text) {
    return toQ(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// With no active window of the program this is null, and the dialog gets no parent.
QWidget* dialogParent() {
    return QApplication::activeWindow();
}

} // namespace

std::unique_ptr<QMessageBox> makeMessageBox(std::string_view title, std::string_view text, MessageIcon icon,
                                            MessageButtons buttons, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(toQ(title));
    box->setText(boxText(text));
    box->setIcon(toQIcon(icon));
    switch (buttons) {
    case MessageButtons::Ok:
        box->setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::YesNo:
    case MessageButtons::NoYes:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // NoYes shows the same two buttons as YesNo; only the default differs, so Enter answers
        // No.
        box->setDefaultButton(buttons == MessageButtons::YesNo ? QMessageBox::Yes : QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box->setDefaultButton(QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::Cancel); // closing the box cancels too
        break;
    }
    return box;
}

std::unique_ptr<QFileDialog> makeFileDialog(bool save, std::string_view title, std::string_view filter,
                                            QWidget* parent, const QString& folder, const QString& name) {
    auto dialog = std::make_unique<QFileDialog>(parent, toQ(title));
    if (!folder.isEmpty()) dialog->setDirectory(folder);
    const QString pattern = toQ(filter);
    dialog->setNameFilter(pattern);
    if (save) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        // The suffix is what follows the filter's last dot: "*.aie" has its dot at 1 and gives
        // "aie". A filter without a dot sets no suffix.
        const qsizetype dot = pattern.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0) dialog->setDefaultSuffix(pattern.mid(dot + 1));
        // Clearing the option makes the save dialog ask before it overwrites an existing file.
        dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    if (!name.isEmpty()) dialog->selectFile(name);
    return dialog;
}

void QtMessageBoxes::inform(std::string_view title, std::string_view text, MessageIcon icon) {
    makeMessageBox(title, text, icon, MessageButtons::Ok, dialogParent())->exec();
}

bool QtMessageBoxes::askYesNo(std::string_view title, std::string_view text, DefaultButton preset) {
    const MessageButtons buttons =
        preset == DefaultButton::No ? MessageButtons::NoYes : MessageButtons::YesNo;
    // Any result other than Yes, including a box closed without a button, reads as No.
    return makeMessageBox(title, text, MessageIcon::Question, buttons, dialogParent())->exec() ==
           QMessageBox::Yes;
}

Answer QtMessageBoxes::askYesNoCancel(std::string_view title, std::string_view text) {
    switch (makeMessageBox(title, text, MessageIcon::Question, MessageButtons::YesNoCancel, dialogParent())
                ->exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Cancel, or any other result such as the box being closed, answers Cancel.
    default:
        return Answer::Cancel;
    }
}

std::optional<std::string> QtFileDialogs::openFile(std::string_view title, std::string_view filter) {
    return run(false, title, filter, {});
}

std::optional<std::string> QtFileDialogs::saveFile(std::string_view title, std::string_view filter,
                                                   std::string_view startPath) {
    return run(true, title, filter, startPath);
}

std::optional<std::string> QtFileDialogs::run(bool save, std::string_view title, std::string_view filter,
                                              std::string_view startPath) {
    const QFileInfo start(toQ(startPath));
    // A start path of "/home/a/x.aie" opens in "/home/a" with "x.aie" filled in, and lastFolder_
    // is not used; with no start path the dialog opens in lastFolder_, which is empty before the
    // first choice.
    auto dialog = startPath.empty() ? makeFileDialog(save, title, filter, dialogParent(), lastFolder_)
                                    : makeFileDialog(save, title, filter, dialogParent(),
                                                     start.absolutePath(), start.fileName());
    // A dialog cancelled or left without a selection returns nothing and leaves lastFolder_ as it
    // was.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
    const QString path = dialog->selectedFiles().constFirst();
    // Only an accepted choice moves the folder that the next dialog without a start path opens in.
    lastFolder_ = QFileInfo(path).absolutePath();
    return fromQ(path);
}
