#pragma once
// Questions about kinds answered from the kind table, and the ids and counters built on them.
#include "model/kind.h"
#include "model/tool.h"

#include <span>
#include <string>
#include <string_view>

// The experiment's component box, in its order: the kinds it offers, then the annotation and
// arrow tools.
std::span<const Tool> experimentBoxEntries();
// The drawing board's component box: the kinds the board holds, then the same two tools.
std::span<const Tool> boardBoxEntries();
// The caption of a box entry: the kind's box caption, or the tool's text.
std::string boxEntryCaption(Tool entry);

// Kinds the drawing board can hold.
bool isBoardKind(Kind kind);

// 0-based slot of g_kindCounters / g_boardKindCounters that numbers the kind.
int kindCounterSlot(Kind kind);

// Id base of a kind on the experiment table. Meters are ideal (prefix "理想") unless given
// an internal resistance.
std::string experimentIdBase(Kind kind, bool idealMeter);
// Id base of a kind on the drawing board (meters are always ideal there).
std::string boardIdBase(Kind kind);

// The kinds that exist at most once, with their fixed ids.
inline constexpr std::string_view kPowerId = "电源1";
inline constexpr std::string_view kMultimeterId = "多用表1";
inline constexpr std::string_view kDiodeId = "二极管1";
inline constexpr std::string_view kTemperatureLampId = "温变电灯1";
bool isSingletonKind(Kind kind);

bool isMeterKind(Kind kind);     // galvanometer, ammeters, voltmeters
bool isAmmeterKind(Kind kind);   // galvanometer and ammeters
bool isVoltmeterKind(Kind kind); // voltmeters

// The decimal number at the end of an id (0 when there is none).
int idNumber(std::string_view id);
// The id without its trailing decimal number.
std::string idBase(std::string_view id);
