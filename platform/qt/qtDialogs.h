#pragma once
// Message boxes and the open/save file dialogs of the program, on Qt widgets.
#include "platform/services.h"

#include <QFileDialog>
#include <QMessageBox>

#include <memory>

// The buttons of a message box; the first named is the default.
enum class MessageButtons { Ok, YesNo, NoYes, YesNoCancel };

// The dialogs are built here and run by the services; tests inspect what is built.
std::unique_ptr<QMessageBox> makeMessageBox(std::string_view title, std::string_view text, MessageIcon icon,
                                            MessageButtons buttons, QWidget* parent);
// filter like "*.aie"; a save dialog adds the filter's extension to a name typed without one
// and asks before overwriting. It starts in `folder` (unless empty) with `name` filled in.
std::unique_ptr<QFileDialog> makeFileDialog(bool save, std::string_view title, std::string_view filter,
                                            QWidget* parent, const QString& folder = {},
                                            const QString& name = {});

class QtMessageBoxes final : public MessageBoxes {
  public:
    void inform(std::string_view title, std::string_view text, MessageIcon icon) override;
    bool askYesNo(std::string_view title, std::string_view text, DefaultButton preset) override;
    Answer askYesNoCancel(std::string_view title, std::string_view text) override;
};

class QtFileDialogs final : public FileDialogs {
  public:
    std::optional<std::string> openFile(std::string_view title, std::string_view filter) override;
    std::optional<std::string> saveFile(std::string_view title, std::string_view filter,
                                        std::string_view startPath) override;

  private:
    std::optional<std::string> run(bool save, std::string_view title, std::string_view filter,
                                   std::string_view startPath);
    QString lastFolder_;
};
