#pragma once
// A spinner without a box of its own: two small buttons, "向上" and "向下", that step a value
// shown elsewhere up (1) or down (-1).
#include <QWidget>

#include <functional>

class StepSpinner : public QWidget {
  public:
    StepSpinner(const QString& name, QWidget* parent);
    std::function<void(int step)> onStep;
};
