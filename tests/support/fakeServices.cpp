/*
 * Implements the scripted fakes. Each call is recorded in a public vector for the test to inspect,
 * and any answer comes from the front of a deque the test filled, with a fixed fallback once that
 * deque is empty. FakeServices installs all six fakes when constructed and reinstalls what
 * installServices returned then when destroyed, so the fakes serve only for the object's lifetime.
 */
#include "support/fakeServices.h"

namespace {
// Pops the front, so each scripted answer is used once and in order. An empty queue yields
// `otherwise` and is left unchanged.
template <class T> T nextOf(std::deque<T>& queue, T otherwise) {
    if (queue.empty()) return otherwise;
    T answer = queue.front();
    queue.pop_front();
    return answer;
}
} // namespace

void FakeMessageBoxes::inform(std::string_view title, std::string_view text, MessageIcon icon) {
    shown.push_back({std::string(title), std::string(text), icon});
}

bool FakeMessageBoxes::askYesNo(std::string_view title, std::string_view text, DefaultButton preset) {
    // Records yesNo = true with the preset. askYesNoCancel sets the other flag and keeps the
    // default preset.
    shown.push_back({std::string(title), std::string(text), MessageIcon::Question, true, false, preset});
    return nextOf(answers, defaultAnswer);
}

Answer FakeMessageBoxes::askYesNoCancel(std::string_view title, std::string_view text) {
    shown.push_back({std::string(title), std::string(text), MessageIcon::Question, false, true});
    return nextOf(choices, defaultChoice);
}

std::string FakeMessageBoxes::lastText() const {
    return shown.empty() ? std::string() : shown.back().text;
}

std::optional<std::string> FakeFileDialogs::openFile(std::string_view title, std::string_view filter) {
    requests.push_back({false, std::string(title), std::string(filter), {}});
    return nextOf(openAnswers, std::optional<std::string>());
}

std::optional<std::string> FakeFileDialogs::saveFile(std::string_view title, std::string_view filter,
                                                     std::string_view startPath) {
    requests.push_back({true, std::string(title), std::string(filter), std::string(startPath)});
    return nextOf(saveAnswers, std::optional<std::string>());
}

bool FakeShell::openPath(const std::string& path) {
    opened.push_back(path);
    return succeed;
}

void FakeSound::startBellLoop() {
    events.push_back("start");
    playing = true;
}

void FakeSound::stopBell() {
    events.push_back("stop");
    playing = false;
}

int FakeRandom::between(int low, int high) {
    requests.emplace_back(low, high);
    // When nothing is scripted the answer is `low`, the bottom of the range asked for. A scripted
    // value is returned as it is.
    return nextOf(sequence, low);
}

std::optional<std::string> FakeSettings::read(std::string_view name) {
    auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

// The write is logged before failWrites is checked, which is how a failed write still appears in
// writes while values stays unchanged.
bool FakeSettings::write(std::string_view name, std::string_view value) {
    writes.emplace_back(std::string(name), std::string(value));
    if (failWrites) return false;
    values.insert_or_assign(std::string(name), std::string(value));
    return true;
}

// The fakes are declared before previous_, so they are already constructed when their addresses
// are installed.
FakeServices::FakeServices()
    : previous_(installServices({&messages, &files, &shell, &sound, &random, &settings})) {}

FakeServices::~FakeServices() {
    installServices(previous_);
}
