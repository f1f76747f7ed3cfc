#pragma once
// The looping bell on QSoundEffect. Without an audio device the effect reports an error and
// stays silent, which is all the program needs.
#include "platform/services.h"

#include <QSoundEffect>
#include <QTemporaryFile>

#include <memory>

class QtSound final : public Sound {
  public:
    void startBellLoop() override;
    void stopBell() override;

    bool ready() const { return effect_ != nullptr; } // the sound has been prepared

  private:
    void prepare();
    std::unique_ptr<QTemporaryFile> file_;
    std::unique_ptr<QSoundEffect> effect_;
    bool failed_ = false;
};
