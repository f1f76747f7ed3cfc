#pragma once
// ParameterDialog: the small modal window in which one parameter of the selected component is
// chosen from a list or typed. It lays itself out for g_paramOperation when it is created; its
// "确定" hands what the controls hold to onParamOkButtonClick.
#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class ParameterDialog : public QDialog {
  public:
    explicit ParameterDialog(QWidget* parent = nullptr);

    void onParamEditGotFocus();
    void onParamInputRadioClick();
    void onParamComboListClosed();
    void onParamCancelButtonClick();
    void onParamOkButtonClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void onParameterDialogCreated();

    QLabel* prompt_;
    QRadioButton* defaultChoice_;
    QComboBox* list_;
    QRadioButton* inputChoice_;
    QLineEdit* edit_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

// How the program runs the dialog: modally by default. Tests install a runner that drives the
// dialog without a modal loop. Returns the previous runner.
using ParameterDialogRunner = std::function<void(ParameterDialog&)>;
ParameterDialogRunner setParameterDialogRunner(ParameterDialogRunner runner);
// Creates the dialog for g_paramOperation and runs it.
void runParameterDialog(QWidget* parent);
