/*
 * Builds a fixed 16 x 22 widget of two stacked 16 x 11 arrow buttons. A click calls onStep with +1
 * for the upper button or -1 for the lower, and auto-repeat keeps clicking while a button is held.
 * When onStep is empty, clicks do nothing.
 */
#include "board/qt/stepSpinner.h"

#include <QToolButton>
#include <QVBoxLayout>

StepSpinner::StepSpinner(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setFixedSize(16, 22);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (auto [buttonName, arrow, step] : {std::tuple{"向上", Qt::UpArrow, 1}, {"向下", Qt::DownArrow, -1}}) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromUtf8(buttonName));
        b->setArrowType(arrow);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(16, 11);
        b->setAutoRepeat(true);
        const int s = step;
        connect(b, &QToolButton::clicked, this, [this, s] {
            if (onStep) onStep(s);
        });
        layout->addWidget(b);
    }
}
