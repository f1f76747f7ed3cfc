#pragma once
// The metal wire of the resistance test bench, the positions of its two clips, the label flag,
// and the renaming of wire ends when a component changes its id.
#include "model/records.h"

#include <string>
#include <string_view>

inline constexpr double kBenchPixelsPerCm = 5.8625;
inline constexpr int kBenchClipGap = 29;         // the ∨ clip stands this far right of the wire's end
inline constexpr int kBenchWireEndX = 525;       // right limit of the ∨ clip
inline constexpr double kBenchMaxLength = 82.4;  // cm
inline constexpr double kBenchMaxDiameter = 6.0; // mm

// Resistivity (ohm metre) of metal 1..5, 0 for any other index.
double metalResistivity(int metal);
// The metal's name in the parameter dialog's list ("镍铬合金丝", ...), "" for any other index.
std::string_view metalName(int metal);

// Ohms of a wire of the metal, length in cm and diameter in mm; 0 for an unknown metal.
double metalWireResistance(int metal, double lengthCm, double diameterMm);
// Pixels the clips stand apart for a whole-centimetre length, halves away from zero.
int clipPixels(int lengthCm);
// x of the ∨ clip for a length and the x of the ∧ clip, and the inverse.
int clipXFromLength(int lengthCm, int firstClipX);
int baseXFromClip(int lengthCm, int secondClipX);

// 1 when the text holds no double-byte character (an empty text gives 1).
int isSingleByteText(std::string_view text);

// Rewrites every wire end of g_wires that is exactly the record's id + "∧" or "∨" to the new id.
// The record itself is left for the caller to change.
void renameTerminalRefs(const ComponentRecord& record, std::string_view newId);
