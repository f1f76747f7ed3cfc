#pragma once
// Captions and small pictures of the component box's entries.
#include <QIcon>

#include <string>

inline constexpr int kBoxIconWidth = 30;
inline constexpr int kBoxIconHeight = 20;

// The name a pupil reads on the button ("双掷" is shown as "双掷开关", "流表双" as "电流表", ...).
std::string boxEntryCaption(const std::string& entry);
// The kind's table picture in its first state, shrunk to the button; drawn glyphs for the
// annotation and arrow tools.
QIcon boxEntryIcon(const std::string& entry);
