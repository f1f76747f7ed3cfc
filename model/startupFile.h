#pragma once
// The optional document named on the command line: an experiment (.aie) or a drawing (.aip),
// the extension in any case. Anything else, or a missing file, is a message and no document.
#include <functional>
#include <string>
#include <vector>

enum class StartupAction { None, OpenExperiment, OpenDrawing };

struct StartupFile {
    StartupAction action = StartupAction::None;
    std::string path;
    std::string message; // shown instead, when not empty
};

// `arguments`: the command line after the program's own name, UTF-8 (only the first counts).
StartupFile decideStartupFile(const std::vector<std::string>& arguments);

// Carries the decision out at start-up: shows its message (title "提示："), or opens the
// experiment, or calls `showBoard` to open the drawing board and opens the drawing into it
// (then the board is brought to the front by the timer). True when a document was opened.
bool openStartupFile(const StartupFile& decision, const std::function<void()>& showBoard);
