#pragma once
// The simplified circuit diagram: folds the experiment (source 1) or the drawing board
// (source 2) into nested blocks and draws them with the virtual power supply.
#include "platform/canvas.h"

// The size a build asks of the diagram window. The canvas is canvasWidth x canvasHeight; the
// window around it windowWidth x windowHeight (the canvas plus 15 by 77 and the frame correction).
struct DiagramWindowSize {
    int canvasWidth = 0;
    int canvasHeight = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    friend bool operator==(const DiagramWindowSize&, const DiagramWindowSize&) = default;
};

// Where a build draws. A build that draws first works out its layout, then asks once for a
// canvas of that size; a build that gives up never asks.
class DiagramSurface {
  public:
    virtual ~DiagramSurface() = default;
    // Resize the window to `size` and return its canvas (at least canvasWidth x canvasHeight).
    // The build clears the canvas and draws the whole diagram on it.
    virtual Canvas& canvasFor(const DiagramWindowSize& size) = 0;
};

// A surface with one canvas of fixed size (tests, benchmarks): the size asked for is kept.
class FixedCanvasSurface final : public DiagramSurface {
  public:
    explicit FixedCanvasSurface(Canvas& canvas) : canvas_(canvas) {}
    Canvas& canvasFor(const DiagramWindowSize& size) override {
        lastSize = size;
        ++requests;
        return canvas_;
    }
    DiagramWindowSize lastSize;
    int requests = 0;

  private:
    Canvas& canvas_;
};

enum class DiagramOutcome {
    Drawn,
    NoPowerSupply,        // "没有元件与电源相连，..." shown
    BeyondDrawingAbility, // "您设计的电路超出了程序的绘图能力，..." shown
};

// Builds the diagram of source 1 or 2 with the current g_powerPolarity and draws it on the
// surface. Returns 0 when it drew, 1 when it gave up: the refusal message has then been shown
// (services().messages) and the caller must close the diagram window — after its own handler
// has returned, never from inside it. The model is never changed; g_threeTerminalInfo is
// refilled by every build that finds a power supply.
int buildSimplifiedDiagram(int source, DiagramSurface& surface, DiagramOutcome* outcome = nullptr);
