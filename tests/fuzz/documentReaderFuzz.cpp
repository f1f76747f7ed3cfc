// Feeds arbitrary bytes to the document reader at its doors and does with every document it accepts
// what the program does with an opened one: installs it, solves it (an experiment), draws it, builds
// its simplified diagram, plays a few gestures of its editor on it, then saves it and opens the
// save again, which must be accepted and give the same text. Nothing may crash, overflow or read
// out of bounds on the way (the target is built with the address and undefined-behaviour checks).
//
// The first byte chooses the kind (bit 7: a drawing, else an experiment) and the door (bits 0-1):
// 0 the UTF-8 text, 1 the GBK text, 2 the bytes as a sealed file, 3 the text sealed here with a
// cheap key, so the fuzzer reaches the text behind the seal.
#include "area/edit/gestureState.h"
#include "area/edit/probes.h"
#include "area/render/renderArea.h"
#include "area/render/renderTargets.h"
#include "board/edit/boardCommands.h"
#include "board/model/boardState.h"
#include "board/render/renderBoard.h"
#include "diagram/builder/buildSimplifiedDiagram.h"
#include "diagram/common/threeTerminalClass.h"
#include "model/documentCrypto.h"
#include "model/documentModel.h"
#include "model/documentReader.h"
#include "model/documentWriter.h"
#include "model/globals.h"
#include "platform/recordingCanvas.h"
#include "platform/retainedDrawing.h"
#include "properties/propertiesEditorHost.h"
#include "properties/settingsPanelState.h"
#include "solver/analyzeCircuit.h"
#include "support/documentReopen.h"
#include "support/randomGestures.h"
#include "text/gbk.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kPassword = "Quorbane.quintarox.V5.5";
constexpr int kGestures = 8;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

std::uint32_t seedOf(std::string_view input) {
    std::uint32_t h = 2166136261u;
    for (char c : input)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// A fresh program: empty model, gestures at rest, the board's view as its window opens, no panel
// or diagram state left from the input before.
void freshProgram() {
    resetModel();
    resetSettingsPanelState();
    g_threeTerminalInfo.clear();
    g_powerPolarity = 0;
    resetGestureState();
    forgetRidingTips();
    resetBoardView();
    resetBoardGestures();
}

void buildDiagram(int source) {
    RecordingCanvas canvas(2000, 2000);
    FixedCanvasSurface surface(canvas);
    buildSimplifiedDiagram(source, surface);
}

void exerciseExperiment(std::mt19937& rng) {
    static PropertiesEditorHost editorHost;
    installEditorHost(&editorHost);
    // The table drawn as the window draws it: kept between redraws, drawn again where it changed.
    RecordingCanvas canvas(1000, 700);
    RetainedDrawing retained;
    setTableTarget({[&](const std::function<void(Canvas&)>& draw) {
                        canvas.reset();
                        retained.draw(canvas, 1, draw);
                    },
                    nullptr});
    analyzeCircuit(); // opening solves
    renderArea(1);
    buildDiagram(1);
    for (int k = 0; k < kGestures; ++k)
        playTableGesture(rng, 1000, 700);
    renderArea(1);
    setTableTarget({});
    installEditorHost(nullptr);
}

void exerciseDrawing(std::mt19937& rng) {
    RecordingCanvas canvas(621, 502);
    drawBoard(canvas);
    buildDiagram(2);
    for (int k = 0; k < kGestures; ++k)
        playBoardGesture(rng, 621, 502);
    finishBoardWire(); // as before every save
    canvas.reset();
    drawBoard(canvas);
}

// What the program does with a document it has read: every document it reaches from there must open again.
void exercise(Document document, std::string_view input) {
    const DocumentKind kind = document.kind;
    freshProgram();
    installDocument(std::move(document));
    std::mt19937 rng(seedOf(input));
    if (kind == DocumentKind::Experiment)
        exerciseExperiment(rng);
    else
        exerciseDrawing(rng);
    const std::string problem = reopenProblem(kind, [] { freshProgram(); });
    if (!problem.empty()) fail("the program reached a document it cannot open again: " + problem);
    freshProgram();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const DocumentKind kind = (data[0] & 0x80) ? DocumentKind::Drawing : DocumentKind::Experiment;
    DocumentResult read;
    switch (data[0] & 3) {
    case 0: {
        const DocumentResult parsed = parseDocumentText(input);
        if (!parsed.ok) return 0;
        // Whatever parses is written back as it was read.
        const DocumentResult again = parseDocumentText(writeDocumentText(parsed.document));
        if (!again.ok || !(again.document == parsed.document))
            fail("written again, a parsed text reads otherwise");
        const TextConversion gbk = utf8ToGbk(input);
        if (!gbk.ok) return 0;
        read = decodeDocumentText(gbk.text, kind);
        break;
    }
    case 1:
        read = decodeDocumentText(input, kind);
        break;
    case 2:
        read = decodeDocumentFile(input, kind, kPassword);
        break;
    default: {
        const SealResult sealed = sealDocumentBytes(input, kPassword, KdfParameters{1, 8});
        const SealResult opened = openSealedDocument(sealed.bytes, kPassword);
        if (!sealed.ok || !opened.ok || opened.bytes != input) fail("a seal made here does not open");
        read = decodeDocumentFile(sealed.bytes, kind, kPassword);
        break;
    }
    }
    if (read.ok) exercise(std::move(read.document), input);
    return 0;
}
