#pragma once
// The board's panel, the tab control "手绘选择夹": page 0 "当前元件设置" (the selected part's
// name and category, the rotate and flip labels, its help, the grid icon), page 1 "注释字体设置"
// (the annotation font as yes/no labels and two pop-up lists), page 2 "画箭头设置" (the arrow
// spinners and preview). Each page ends in a colour bar. The panel shows what the window gives it
// and reports presses; the window decides.
#include "board/model/symbolTurns.h"
#include "platform/font.h"

#include <QTabWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class ColourBar;
class QLabel;
class QLineEdit;
class QListWidget;
class StepSpinner;

class BoardArrowPreview : public QWidget {
  public:
    explicit BoardArrowPreview(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

class BoardPanel : public QTabWidget {
  public:
    explicit BoardPanel(QWidget* parent);

    // ---- Component page ----
    void showGridIcon(bool gridShown);
    void clearPart(); // empties the name and category boxes and the help, as on a new board
    std::function<void()> onNamePress;
    std::function<void(SymbolTurn)> onTurn;
    std::function<void()> onGridIconDoubleClick;
    std::function<void(const std::string& hint)> onHint; // the pointer over the grid icon or a colour bar

    // ---- Annotation font page ----
    // fillBoardFontList: the installed families, as the platform lists them.
    void fillFontList();
    // Shows the font in the labels and selects its face in the list (the last item of that name).
    void showFont(const FontRecord& font);
    void hideFontLists();
    std::function<void()> onToggleBold;
    std::function<void()> onToggleItalic;
    std::function<void()> onToggleUnderline;
    std::function<void(const std::string& face)> onFaceChosen;
    std::function<void(int size)> onSizeChosen;

    // ---- Arrow page ----
    // Shows the board's blade and shaft in their boxes and redraws the preview.
    void showArrowSettings();
    BoardArrowPreview* arrowPreview() const { return preview_; }
    std::function<void(int step)> onTypeStep;
    std::function<void(int step)> onBladeStep;
    std::function<void(int step)> onShaftStep;

    // ---- Colour bars ----
    ColourBar* colourBar(int page) const;
    std::function<void(int colour)> onColourPicked;
    std::function<void()> onComponentBarHover;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* buildComponentPage();
    QWidget* buildFontPage();
    QWidget* buildArrowPage();
    ColourBar* makeColourBar(const char* name, QWidget* page);
    // A label (or box) whose left press calls `pressed`.
    QLabel* pressLabel(const char* name, const char* text, QWidget* parent, std::function<void()> pressed);
    void onPress(QWidget* widget, std::function<void()> pressed);
    QListWidget* popUpList(const char* name, QWidget* page);
    void toggleList(QListWidget* list, QLabel* under);
    // The face name in its box, shortened with "…" to the box's width (the whole name as tip).
    void showFaceName();

    QLineEdit* name_ = nullptr;
    QLineEdit* category_ = nullptr;
    QLabel* help_ = nullptr;
    QLabel* gridIcon_ = nullptr;
    QLabel* bold_ = nullptr;
    QLabel* italic_ = nullptr;
    QLabel* underline_ = nullptr;
    QLabel* face_ = nullptr;
    QString faceName_;
    QLabel* size_ = nullptr;
    QListWidget* faces_ = nullptr;
    QListWidget* sizes_ = nullptr;
    QLineEdit* blade_ = nullptr;
    QLineEdit* shaft_ = nullptr;
    BoardArrowPreview* preview_ = nullptr;
    ColourBar* bars_[3] = {};
    std::vector<std::pair<QObject*, std::function<void()>>> presses_;
};
