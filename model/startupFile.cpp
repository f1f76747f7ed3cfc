/*
 * Turns the first command-line argument into a decision and then carries it out. decideStartupFile
 * checks only the extension, which is upper-cased so any case matches, and whether the file
 * exists. openStartupFile shows a non-empty message in preference to any action.
 */
#include "model/startupFile.h"

#include "model/documentCommands.h"
#include "model/globals.h"
#include "platform/fileAccess.h"
#include "platform/services.h"
#include "text/gbk.h"

StartupFile decideStartupFile(const std::vector<std::string>& arguments) {
    if (arguments.empty() || arguments.front().empty()) return {};
    const std::string& path = arguments.front();
    const std::string name = fileNameOf(path);
    // rfind takes the last dot, so "x.tar.aie" yields ".AIE".
    const std::size_t dot = name.rfind('.');
    const std::string extension = dot == std::string::npos ? std::string() : asciiUpper(name.substr(dot));
    StartupAction action = StartupAction::None;
    if (extension == ".AIE")
        action = StartupAction::OpenExperiment;
    else if (extension == ".AIP")
        action = StartupAction::OpenDrawing;
    else
        return {StartupAction::None, path,
                "无法打开“" + name + "”：只能打开实验文件（.aie）或手绘文件（.aip）。"};
    if (!fileExists(path)) return {StartupAction::None, path, "找不到文件“" + path + "”。"};
    return {action, path, {}};
}

bool openStartupFile(const StartupFile& decision, const std::function<void()>& showBoard) {
    if (!decision.message.empty()) {
        services().messages->inform("提示：", decision.message, MessageIcon::Information);
        return false;
    }
    switch (decision.action) {
    case StartupAction::None:
        return false;
    case StartupAction::OpenExperiment:
        return openDocumentPath(DocumentKind::Experiment, decision.path);
    case StartupAction::OpenDrawing:
        // The board is shown before the drawing is opened into it, and g_boardToFront is set only
        // when opening succeeds.
        if (showBoard) showBoard();
        if (!openDocumentPath(DocumentKind::Drawing, decision.path)) return false;
        g_boardToFront = 1;
        return true;
    }
    return false;
}
