/*
 * Stores named string values in a QSettings INI file, either the user's file for a fixed
 * organisation and application or an explicit one. Names become keys with '/' replaced, and every
 * write is synced at once, so its result reports whether the file was written.
 */
#include "platform/qt/qtSettingsStore.h"

#include "platform/qt/qtString.h"

namespace {
// A value name is a key of the INI file's general section; a "/" would open a group.
QString keyOf(std::string_view name) {
    // "a/b" becomes "a_b", so "a/b" and "a_b" share one key.
    return toQ(name).replace(QLatin1Char('/'), QLatin1Char('_'));
}
} // namespace

QtSettingsStore::QtSettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QStringLiteral("Quorbane"), QStringLiteral("quintarox"))) {}

QtSettingsStore::QtSettingsStore(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

std::optional<std::string> QtSettingsStore::read(std::string_view name) {
    const QVariant value = settings_->value(keyOf(name));
    // A missing key gives no value, which is not the same as an empty string.
    if (!value.isValid()) return std::nullopt;
    return fromQ(value.toString());
}

bool QtSettingsStore::write(std::string_view name, std::string_view value) {
    settings_->setValue(keyOf(name), toQ(value));
    // Syncing at once makes a failed write show in the status returned below.
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}
