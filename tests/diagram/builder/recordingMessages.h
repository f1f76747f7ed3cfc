/*
 * The services in place before are kept by the constructor and reinstalled by the destructor, so
 * overlapping instances must be destroyed in the reverse order of their creation.
 */
#pragma once
// Records the message boxes a build shows, and puts the inert ones back afterwards.
#include "platform/services.h"

#include <string>
#include <vector>

class RecordingMessages final : public MessageBoxes {
  public:
    struct Shown {
        std::string title;
        std::string text;
        MessageIcon icon;
    };
    RecordingMessages() { previous_ = installServices({.messages = this}); }
    ~RecordingMessages() override { installServices(previous_); }
    void inform(std::string_view title, std::string_view text, MessageIcon icon) override {
        shown.push_back({std::string(title), std::string(text), icon});
    }
    // Every yes/no question is answered no.
    bool askYesNo(std::string_view, std::string_view) override { return false; }
    std::vector<Shown> shown;

  private:
    Services previous_;
};
