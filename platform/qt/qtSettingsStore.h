#pragma once
// The settings store on QSettings: an INI file of the current user (organisation "Quorbane",
// application "quintarox"). Values written by an administrator into the system-wide file of the
// same name serve as defaults; nothing is ever written there.
#include "platform/services.h"

#include <QSettings>
#include <QString>

#include <memory>

class QtSettingsStore final : public SettingsStore {
  public:
    QtSettingsStore();
    // An explicit INI file (tests).
    explicit QtSettingsStore(const QString& iniFile);

    std::optional<std::string> read(std::string_view name) override;
    bool write(std::string_view name, std::string_view value) override;

    QString fileName() const { return settings_->fileName(); }

  private:
    std::unique_ptr<QSettings> settings_;
};
