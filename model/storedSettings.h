#pragma once
// Integer settings kept in the settings store as texts, each with its default and range: a flag
// stored as "Z" on and "" off (any non-empty text reads as on), or a decimal number (truncated on
// reading). A window keeps a table of them beside the globals they fill; the main window's display
// settings and the drawing board's habits and arrow settings are such tables.
#include <string_view>

struct StoredSetting {
    std::string_view name;
    int* global;
    bool flag;
    int defaultValue;
    int low;
    int high;
    // An arrow's shaft: its upper bound follows the blade in this global.
    const int* bladeOfShaft = nullptr;
};

// The blades the arrow settings offer, in pixels.
inline constexpr int kMinArrowBlade = 10;
inline constexpr int kMaxArrowBlade = 30;
// The thickest shaft an arrow with this blade may have.
constexpr int arrowShaftLimit(int blade) {
    return blade / 2 - 3;
}

// Reads the stored value into the global. A missing value gives the default, and so does a
// number out of range (a shaft too thick for the blade becomes the thickest allowed).
void readStoredSetting(const StoredSetting& setting);
// Writes the global as it is now; false when the store could not write it.
bool writeStoredSetting(const StoredSetting& setting);
// Sets the global (a value out of range is brought into range) and writes it; false when the
// store could not write it.
bool changeStoredSetting(const StoredSetting& setting, int value);
// The same for an arrow's blade; a blade that no longer allows the shaft also thins the shaft,
// which is written too.
bool changeArrowBlade(const StoredSetting& blade, const StoredSetting& shaft, int value);
