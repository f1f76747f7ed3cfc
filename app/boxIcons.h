#pragma once
// Small pictures of the component box's entries (their captions: boxEntryCaption).
#include "model/tool.h"

#include <QIcon>

inline constexpr int kBoxIconWidth = 30;
inline constexpr int kBoxIconHeight = 20;

// The kind's table picture in its first state, shrunk to the button; drawn glyphs for the
// annotation and arrow tools.
QIcon boxEntryIcon(Tool entry);
