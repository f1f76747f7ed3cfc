#pragma once
// The main window's display settings in the settings store: read once at start into the
// globals of model/globals.h, each with its default and range, and written one value at once
// whenever it changes.
//
//   setting             value name     stored as           default  range
//   manual zeroing      V5.5SDTL       "Z" on, "" off      off
//   wire thickness      V5.5DXCX       decimal text        2        1..4
//   rheostat labels     V5.5XSBZQBS    "Z" on, "" off      on
//   fire on a short     V5.5XSDLHY     "Z" on, "" off      on
//   hide circuit hints  V5.5YCDLTS     "Z" on, "" off      off
//   arrow type          SWJLX          decimal text        0        0..1
//   arrow blade         SWJRC          decimal text        15       10..30
//   arrow shaft         SWJBC          decimal text        3        1..floor(blade / 2) - 3
#include "model/storedSettings.h"

#include <string_view>

enum class DisplaySetting {
    ManualZeroing,
    WireThickness,
    RheostatLabels,
    ShortFire,
    HideCircuitHints,
    ArrowType,
    ArrowBlade,
    ArrowShaft,
};

std::string_view displaySettingName(DisplaySetting setting);

// Reads every display setting into its global. A missing value gives the default, and so does
// a number out of range (a shaft too thick for the blade becomes the thickest allowed).
void readDisplaySettings();

// Writes the setting's global as it is now; false when the store could not write it.
bool writeDisplaySetting(DisplaySetting setting);

// Sets the global (a value out of range is brought into range) and writes it; false when the
// store could not write it. A blade that no longer allows the shaft also thins the shaft, which
// is written too.
bool changeDisplaySetting(DisplaySetting setting, int value);
