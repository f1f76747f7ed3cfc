#pragma once
// The board's component box: the title "元件箱顶标签" on the background "元件箱底标签", the
// paging arrow "手绘上下标签" and the radio button "手绘父按钮" with its copies, one per entry
// that fits beside the canvas. A button's tag (1-based) plus the page offset is its entry of the
// box (board/model/boxEntries.h).
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QRadioButton;

class BoardComponentBox : public QWidget {
  public:
    explicit BoardComponentBox(QWidget* parent);

    // layoutBoardComponentBox: as many buttons as a canvas of that height leaves room for.
    void layoutFor(int canvasHeight);
    // refreshBoardComponentBox: each button's picture, and the check on the current tool's
    // entry; gives the number of buttons.
    int refresh();
    // onBoardComponentBoxPageLabelLeftDown: the other page.
    void turnPage();

    int buttonCount() const { return static_cast<int>(buttons_.size()); }
    int scroll() const { return scroll_; }
    bool pagedDown() const { return pagedDown_; }
    QLabel* pager() const { return pager_; }
    QRadioButton* button(int tag) const;

    // A button was clicked: its entry of the box.
    std::function<void(int entry)> onChoose;
    // The pager was pressed (the window gives the canvas the focus first).
    std::function<void()> onPagerPress;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QRadioButton* makeButton(int tag);
    void showPagerArrow();
    QLabel* background_;
    QLabel* title_;
    QLabel* pager_;
    std::vector<QRadioButton*> buttons_;
    int scroll_ = 0;
    bool pagedDown_ = false;
    int canvasHeight_ = 0;
};
