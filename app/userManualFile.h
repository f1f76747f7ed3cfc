#pragma once
#include <string>
#include <string_view>

inline constexpr std::string_view kUserManualFileName = "Varistell使用帮助.html";

// Makes sure the help document is in the first of the two folders that holds it unchanged or
// can take it; the path written or found, "" when neither folder can hold it.
std::string userManualPath(const std::string& programDirectory, const std::string& dataDirectory);
