#pragma once
// Installs the Qt implementations of every platform service for the rest of the run (message
// boxes, file dialogs, shell, bell sound, random numbers, settings) and the Chinese texts of
// Qt's own dialog buttons. Call once, after the QApplication exists.
#include "platform/services.h"

#include <random>

void installQtServices();

// Where the desktop has the freedesktop opener, it is run and its exit status is the answer (Qt
// only reports that the opener started); elsewhere Qt's desktop services answer.
class QtShell final : public Shell {
  public:
    bool openPath(const std::string& path) override;
};

class QtRandom final : public RandomSource {
  public:
    QtRandom();
    int between(int low, int high) override;

  private:
    std::mt19937 engine_;
};
