#pragma once
// What the program takes from the platform besides drawing: message boxes, file dialogs,
// the shell, sound, random numbers and the settings store. The program installs the Qt
// implementations at start; tests install scripted fakes.
#include <optional>
#include <string>
#include <string_view>

enum class MessageIcon { None, Information, Question, Warning };
// The answer of a Yes/No/Cancel box; closing the box is Cancel.
enum class Answer { Yes, No, Cancel };
// The button Enter presses: No for a question whose Yes destroys something.
enum class DefaultButton { Yes, No };

class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    virtual void inform(std::string_view title, std::string_view text,
                        MessageIcon icon = MessageIcon::Information) = 0;
    // Yes/No with the question icon; true for Yes.
    virtual bool askYesNo(std::string_view title, std::string_view text,
                          DefaultButton preset = DefaultButton::Yes) = 0;
    // Yes/No/Cancel with the question icon, Yes the default.
    virtual Answer askYesNoCancel(std::string_view title, std::string_view text) = 0;
};

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    // filter like "*.aie"; nullopt when cancelled.
    virtual std::optional<std::string> openFile(std::string_view title, std::string_view filter) = 0;
    // The save dialog starts in the folder of `startPath` with its name filled in, or, when it is
    // empty, in the folder last used with no name.
    virtual std::optional<std::string> saveFile(std::string_view title, std::string_view filter,
                                                std::string_view startPath) = 0;
};

class Shell {
  public:
    virtual ~Shell() = default;
    // Opens the file with the desktop's handler; false when none could.
    virtual bool openPath(const std::string& path) = 0;
};

class Sound {
  public:
    virtual ~Sound() = default;
    virtual void startBellLoop() = 0;
    virtual void stopBell() = 0;
};

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual int between(int low, int high) = 0; // inclusive
};

class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    virtual std::optional<std::string> read(std::string_view name) = 0;
    // false when the value could not be written.
    virtual bool write(std::string_view name, std::string_view value) = 0;
};

struct Services {
    MessageBoxes* messages = nullptr;
    FileDialogs* files = nullptr;
    Shell* shell = nullptr;
    Sound* sound = nullptr;
    RandomSource* random = nullptr;
    SettingsStore* settings = nullptr;
};

// The installed services; every pointer is valid (inert defaults until something is installed).
Services& services();
// Installs the given services; null members keep the inert defaults. Returns the previous set.
Services installServices(const Services& s);

// Opens a file with the desktop's handler; when none can, says so with the file's full path,
// so the user can open it by hand. False after that message.
bool openFileOrShowWhere(const std::string& path);
