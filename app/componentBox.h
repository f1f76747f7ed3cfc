#pragma once
// The component box: the radio button "实物父按钮" and its clones, one per entry of the box that
// fits, on the background "元件箱底标签" under the title "元件箱顶标签". When not every entry
// fits, the pager "实物上下标签" shows the rest. A button's tag (1-based) plus the page offset
// is its entry.
#include "model/tool.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QRadioButton;

inline constexpr int kBoxButtonHeight = 24;

// How many buttons fit in a height, and the page offset for "paged down".
struct BoxPaging {
    int buttons = 0;
    bool pagerShown = false;
    int offset = 0;
};
BoxPaging boxPaging(int availableHeight, int entries, bool pagedDown);

class ComponentBox : public QWidget {
    Q_OBJECT
  public:
    explicit ComponentBox(QWidget* parent);

    // Checks the button whose entry is the tool, unchecks the others.
    void showTool(Tool tool);
    int buttonCount() const { return static_cast<int>(buttons_.size()); }
    int pageOffset() const { return offset_; }
    QLabel* pager() const { return pager_; }
    // The entry (a kind's placement or a tool) of the button with that tag.
    std::optional<Tool> entryOfTag(int tag) const;

    std::function<void(Tool entry)> onChoose;
    // Every control of the box, for the gesture abort on pointer moves.
    std::function<void(QWidget*)> onControlCreated;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void relayout();
    void refresh();
    QLabel* title_;
    QLabel* background_;
    QLabel* pager_;
    std::vector<QRadioButton*> buttons_;
    int offset_ = 0;
    bool pagedDown_ = false;
    Tool tool_;
};
