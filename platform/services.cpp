/*
 * Keeps one process-wide set of platform services in which every pointer is non-null. Each member
 * starts at a file-local inert object. installServices replaces the members one by one and keeps
 * the inert default wherever the given pointer is null. services() hands out the live set by
 * reference, so callers see any later install. openFileOrShowWhere tries the installed shell first
 * and falls back to the installed message boxes.
 */
#include "platform/services.h"

#include "platform/fileAccess.h"

namespace {

// Inert defaults, so core code never meets a null service.
class NullMessages final : public MessageBoxes {
    void inform(std::string_view, std::string_view, MessageIcon) override {}
    bool askYesNo(std::string_view, std::string_view, DefaultButton) override { return false; }
    Answer askYesNoCancel(std::string_view, std::string_view) override { return Answer::Cancel; }
};
class NullFiles final : public FileDialogs {
    std::optional<std::string> openFile(std::string_view, std::string_view) override { return std::nullopt; }
    std::optional<std::string> saveFile(std::string_view, std::string_view, std::string_view) override {
        return std::nullopt;
    }
};
class NullShell final : public Shell {
    bool openPath(const std::string&) override { return false; }
};
class NullSound final : public Sound {
    void startBellLoop() override {}
    void stopBell() override {}
};
class NullRandom final : public RandomSource {
    // Always returns the lower bound, which lies inside any range whose low end is not above its
    // high end.
    int between(int low, int) override { return low; }
};
class NullSettings final : public SettingsStore {
    std::optional<std::string> read(std::string_view) override { return std::nullopt; }
    bool write(std::string_view, std::string_view) override { return false; }
};

NullMessages nullMessages;
NullFiles nullFiles;
NullShell nullShell;
NullSound nullSound;
NullRandom nullRandom;
NullSettings nullSettings;

Services defaults() {
    return {&nullMessages, &nullFiles, &nullShell, &nullSound, &nullRandom, &nullSettings};
}

// Initialised at namespace scope from the objects above, which are defined earlier in this file
// and so are constructed first.
Services current = defaults();

} // namespace

Services& services() {
    return current;
}

Services installServices(const Services& s) {
    // Copied before any member changes, so the caller can reinstall the exact earlier set, as a
    // test restoring what it replaced would.
    Services previous = current;
    Services d = defaults();
    // Each member is chosen separately. Installing only a file-dialog fake resets every other
    // service to its inert default, not to what was installed before.
    current.messages = s.messages ? s.messages : d.messages;
    current.files = s.files ? s.files : d.files;
    current.shell = s.shell ? s.shell : d.shell;
    current.sound = s.sound ? s.sound : d.sound;
    current.random = s.random ? s.random : d.random;
    current.settings = s.settings ? s.settings : d.settings;
    return previous;
}

bool openFileOrShowWhere(const std::string& path) {
    // With the inert shell this always fails, so the message below is shown, and with the inert
    // message boxes it goes nowhere.
    if (current.shell->openPath(path)) return true;
    current.messages->inform("提示：",
                             "无法打开文件“" + absolutePathOf(path) +
                                 "”：没有找到能打开它的程序。\r\n请到这个位置手动打开它。",
                             MessageIcon::Information);
    return false;
}
