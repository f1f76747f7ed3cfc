#pragma once
// Scripted stand-ins for the platform services. A FakeServices object installs all of them for
// its lifetime and puts the previous services back when it goes:
//
//     FakeServices fake;
//     fake.files.openAnswers.push_back("/tmp/a.aie");
//     openDocumentFile(1);
//     ASSERT_EQ(fake.messages.shown.size(), 1u);
#include "platform/services.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct ShownMessage {
    std::string title;
    std::string text;
    MessageIcon icon = MessageIcon::None;
    bool yesNo = false;       // asked with Yes/No
    bool yesNoCancel = false; // asked with Yes/No/Cancel
    DefaultButton preset = DefaultButton::Yes;
};

class FakeMessageBoxes final : public MessageBoxes {
  public:
    std::vector<ShownMessage> shown;
    std::deque<bool> answers; // answers to askYesNo, in order; defaultAnswer once used up
    bool defaultAnswer = false;
    std::deque<Answer> choices; // answers to askYesNoCancel, in order; defaultChoice once used up
    Answer defaultChoice = Answer::Cancel;

    void inform(std::string_view title, std::string_view text, MessageIcon icon) override;
    bool askYesNo(std::string_view title, std::string_view text, DefaultButton preset) override;
    Answer askYesNoCancel(std::string_view title, std::string_view text) override;
    // The text of the last message ("" when none was shown).
    std::string lastText() const;
};

struct FileDialogRequest {
    bool save = false;
    std::string title;
    std::string filter;
    std::string startPath; // where a save dialog starts: the document's file, or "" for none
};

class FakeFileDialogs final : public FileDialogs {
  public:
    std::vector<FileDialogRequest> requests;
    std::deque<std::optional<std::string>> openAnswers; // nullopt = cancelled; cancelled once used up
    std::deque<std::optional<std::string>> saveAnswers;

    std::optional<std::string> openFile(std::string_view title, std::string_view filter) override;
    std::optional<std::string> saveFile(std::string_view title, std::string_view filter,
                                        std::string_view startPath) override;
};

class FakeShell final : public Shell {
  public:
    std::vector<std::string> opened;
    bool succeed = true;
    bool openPath(const std::string& path) override;
};

class FakeSound final : public Sound {
  public:
    std::vector<std::string> events; // "start", "stop"
    bool playing = false;
    void startBellLoop() override;
    void stopBell() override;
};

class FakeRandom final : public RandomSource {
  public:
    std::deque<int> sequence; // returned in order; `low` once used up
    std::vector<std::pair<int, int>> requests;
    int between(int low, int high) override;
};

class FakeSettings final : public SettingsStore {
  public:
    std::map<std::string, std::string, std::less<>> values;
    std::vector<std::pair<std::string, std::string>> writes; // every write asked for, failed ones too
    bool failWrites = false;                                 // writes fail and change nothing

    std::optional<std::string> read(std::string_view name) override;
    bool write(std::string_view name, std::string_view value) override;
};

class FakeServices {
  public:
    FakeServices();
    ~FakeServices();
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    FakeMessageBoxes messages;
    FakeFileDialogs files;
    FakeShell shell;
    FakeSound sound;
    FakeRandom random;
    FakeSettings settings;

  private:
    Services previous_;
};
