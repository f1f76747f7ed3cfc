#pragma once
// Where the diagram window's controls go for a window of a given size; the label and the
// combo box keep their design left positions.
struct ControlRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const ControlRect&, const ControlRect&) = default;
};

struct DiagramWindowLayout {
    ControlRect canvas;
    ControlRect refreshButton;
    ControlRect saveButton;
    ControlRect polarityLabel;
    ControlRect polarityCombo;
    friend bool operator==(const DiagramWindowLayout&, const DiagramWindowLayout&) = default;
};

inline constexpr int kDiagramWindowDesignWidth = 447;
inline constexpr int kDiagramWindowDesignHeight = 381;

DiagramWindowLayout diagramWindowLayout(int windowWidth, int windowHeight);
