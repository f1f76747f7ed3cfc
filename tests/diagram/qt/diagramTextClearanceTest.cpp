// The texts of the simplified diagram stay readable: no part's label shares a pixel with a
// floating part's mark number, measured on the ink of each text as the window's canvas writes it,
// over the named classroom circuits (one where a mark once covered a double-throw switch's label
// among them) and over circuits wired at random, at both polarities (more by hand:
// VARISTELL_RANDOM_ROUNDS=20000).
#include "diagram/builder/buildSimplifiedDiagram.h"
#include "diagram/common/diagramState.h"
#include "diagram/common/threeTerminalClass.h"
#include "model/globals.h"
#include "platform/qt/qtCanvas.h"
#include "platform/recordingCanvas.h"
#include "support/askedRounds.h"
#include "support/benchExperiments.h"
#include "support/diagramTest.h"
#include "support/fakeServices.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>

namespace {

// A recording canvas that measures text as the window's canvas does and notes the box of each
// text's ink, in the order the texts are written.
class InkNotingCanvas : public RecordingCanvas {
  public:
    InkNotingCanvas() : RecordingCanvas(4000, 4000), scratch_(kScratchW, kScratchH, QImage::Format_RGB32) {
        scratch_.fill(Qt::white);
        real_ = std::make_unique<QtCanvas>(scratch_);
    }
    void setFont(const FontRecord& f) override {
        RecordingCanvas::setFont(f);
        real_->setFont(f);
    }
    int textWidth(std::string_view t) override { return real_->textWidth(t); }
    int textHeight(std::string_view t) override { return real_->textHeight(t); }
    void text(int x, int y, std::string_view t) override {
        RecordingCanvas::text(x, y, t);
        boxes.push_back(inkOf(t).translated(x, y));
    }
    std::vector<QRect> boxes;

  private:
    static constexpr int kScratchW = 300, kScratchH = 80, kPad = 20;
    QRect inkOf(std::string_view t) {
        const FontRecord f = currentFont();
        const std::string key =
            f.face + '\x1f' + std::to_string(f.size) + ' ' + std::to_string(f.bold) + ' ' + std::string(t);
        auto it = measured_.find(key);
        if (it != measured_.end()) return it->second;
        real_->clear(0xFFFFFF);
        real_->setTextColour(0);
        real_->text(kPad, kPad, t);
        QRect box;
        for (int y = 0; y < kScratchH; ++y)
            for (int x = 0; x < kScratchW; ++x)
                if (qGray(scratch_.pixel(x, y)) < 250) box |= QRect(x, y, 1, 1);
        return measured_[key] = box.translated(-kPad, -kPad);
    }
    QImage scratch_;
    std::unique_ptr<QtCanvas> real_;
    std::map<std::string, QRect> measured_;
};

struct Written {
    QRect box;
    std::string text;
    int picture = 0; // a label's symbol, centred at (cx, cy)
    int cx = 0, cy = 0;
};

// The labels (the texts written just before a symbol, main letters and number as one) and the
// mark numbers (the text written just after a mark's ring).
void labelsAndMarks(const InkNotingCanvas& canvas, std::vector<Written>& labels,
                    std::vector<Written>& marks) {
    Written run;
    bool afterRing = false;
    std::size_t text = 0;
    for (const CanvasCall& c : canvas.calls) {
        if (c.op == "text") {
            run.box |= canvas.boxes[text++];
            run.text += c.text;
            if (afterRing) {
                marks.push_back(run);
                run = {};
            }
            afterRing = false;
            continue;
        }
        if (c.op == "font") continue;
        if (c.op == "picture" && c.text == "diagram" && !run.text.empty()) {
            run.picture = c.args[0];
            run.cx = c.args[1] + 17;
            run.cy = c.args[2] + 12;
            labels.push_back(run);
        }
        run = {};
        afterRing = c.op == "ellipse";
    }
}

// Where a label and a mark number share a pixel or touch, for a failure message.
std::vector<std::string> textsThatMeet(const InkNotingCanvas& canvas) {
    std::vector<Written> labels, marks;
    labelsAndMarks(canvas, labels, marks);
    std::vector<std::string> met;
    for (const Written& label : labels)
        for (const Written& mark : marks)
            if (label.box.adjusted(-1, -1, 1, 1).intersects(mark.box))
                met.push_back("label " + label.text + " over symbol " + std::to_string(label.picture) +
                              " and mark " + mark.text + " at " + std::to_string(mark.box.x() - label.cx) +
                              "," + std::to_string(mark.box.y() - label.cy) + " from its centre");
    return met;
}

// Builds the diagram of the experiment in the model; returns false when the build refuses it.
bool draw(InkNotingCanvas& canvas, int polarity) {
    g_diagramSource = 1;
    g_powerPolarity = polarity;
    FixedCanvasSurface surface(canvas);
    return buildSimplifiedDiagram(1, surface) == 0;
}

using DiagramTexts = DiagramTest;

} // namespace

TEST_F(DiagramTexts, NoMarkNumberMeetsALabelInTheNamedCircuits) {
    int marked = 0;
    for (const Experiment& e : diagramExperiments())
        for (int polarity : {0, 1}) {
            SCOPED_TRACE(std::string(e.name) + " polarity " + std::to_string(polarity));
            Bench bench;
            e.build(bench);
            InkNotingCanvas canvas;
            if (!draw(canvas, polarity)) continue;
            std::vector<Written> labels, marks;
            labelsAndMarks(canvas, labels, marks);
            marked += marks.empty() ? 0 : 1;
            EXPECT_EQ(textsThatMeet(canvas), std::vector<std::string>{});
        }
    EXPECT_GT(marked, 4);
}

TEST_F(DiagramTexts, NoMarkNumberMeetsALabelInRandomCircuits) {
    const struct {
        std::string (*wire)(std::mt19937&);
        int rounds;
        unsigned seed;
    } kinds[] = {{wireAtRandom, askedRounds("VARISTELL_RANDOM_ROUNDS", 400), 20250311},
                 {wireNestedAtRandom, askedRounds("VARISTELL_RANDOM_ROUNDS", 400) / 8, 20250312}};
    int shown = 0, marked = 0;
    for (const auto& kind : kinds) {
        std::mt19937 rng(kind.seed);
        for (int round = 0; round < kind.rounds; ++round) {
            const std::string wiring = kind.wire(rng);
            for (int polarity : {0, 1}) {
                InkNotingCanvas canvas;
                if (!draw(canvas, polarity)) continue;
                std::vector<Written> labels, marks;
                labelsAndMarks(canvas, labels, marks);
                marked += marks.empty() ? 0 : 1;
                const auto met = textsThatMeet(canvas);
                if (!met.empty() && ++shown <= 8)
                    ADD_FAILURE() << "polarity " << polarity << " wiring " << wiring << "\n"
                                  << ::testing::PrintToString(met);
            }
        }
    }
    EXPECT_EQ(shown, 0);
    EXPECT_GT(marked, 50);
}
