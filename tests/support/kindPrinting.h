#pragma once
// Kinds in failure messages by their text.
#include "model/kind.h"

#include <ostream>

inline std::ostream& operator<<(std::ostream& out, Kind kind) {
    return out << kindText(kind);
}
