#pragma once
// The one place where core texts (UTF-8 std::string) meet QString.
#include <QString>

#include <string>
#include <string_view>

inline QString toQ(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string fromQ(const QString& s) { return s.toUtf8().toStdString(); }
