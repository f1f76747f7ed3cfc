#pragma once
// The global model: the experiment's and the drawing board's collections and the
// program-wide state that several subsystems read. Created empty at start, released at exit.
#include "model/collection.h"
#include "model/kinds.h"
#include "model/records.h"
#include "model/tool.h"

#include <array>
#include <string>

// ---- The experiment ----
extern OneBased<ComponentRecord> g_components;
extern OneBased<WireRecord> g_wires;
extern OneBased<AnnotationRecord> g_annotations;
extern OneBased<ArrowRecord> g_arrows;
// Name counters; kindCounterSlot gives the slot of a kind (the meter variants share theirs).
extern std::array<int, kExperimentCounterCount> g_kindCounters;
extern int g_selectedComponent;      // 1-based, 0 none
extern int g_multimeterIndex;        // 1-based index of "多用表1", 0 none
extern int g_temperatureLampPresent; // 1 while "温变电灯1" exists
extern Tool g_currentTool;
extern int g_currentColour;          // 0x00BBGGRR
extern std::string g_paramOperation; // caption of the parameter dialog

// ---- The drawing board ----
extern OneBased<ComponentRecord> g_boardComponents;
extern OneBased<WireRecord> g_boardWires;
extern WireRecord g_boardWireInProgress;
extern OneBased<JunctionRecord> g_boardJunctions;
extern OneBased<AnnotationRecord> g_boardAnnotations;
extern OneBased<ArrowRecord> g_boardArrows;
extern std::array<int, kBoardCounterCount> g_boardKindCounters;
extern int g_boardMaxWireId;
extern int g_boardSelected;

// ---- Display settings of the main window (read at start, written when changed) ----
extern int g_manualZeroing;      // 1: meters must be zeroed by hand
extern int g_wireThickness;      // pixels, 1..4
extern int g_showRheostatLabels; // 1: the rheostat's terminal letters are drawn
extern int g_showShortFire;      // 1: a shorted supply shows fire
extern int g_arrowType;          // experiment arrows: 0 solid, 1 open
extern int g_arrowBlade;
extern int g_arrowShaft;
extern int g_hideCircuitHints; // toggled by a double-click on the hint box

// ---- Window frame and fonts ----
extern int g_frameDeltaW; // designed minus real client size of the main window
extern int g_frameDeltaH;
extern FontRecord g_defaultFont;
extern int g_boardToFront;      // a drawing was opened from the command line
extern int g_boardToFrontTicks; // timer ticks counted for that request

// ---- Instrument windows ----
extern int g_dialWindow1Open;
extern std::string g_dialWindow1Meter;
extern int g_dialWindow1Hover;
extern int g_dialWindow2Open;
extern std::string g_dialWindow2Meter;
extern int g_dialWindow2Hover;
extern int g_dialLayout;
extern int g_multimeterWindowOpen;
extern int g_multimeterWindowSelector;
extern int g_multimeterWindowScrewFrame;
extern int g_resBoxWindowOpen;
extern std::string g_resBoxId;

// ---- Solver and renderer ----
extern int g_analysisBusy;          // 1 for the whole of a solve
extern int g_shortCircuit;          // 1 when the supply is shorted
extern std::string g_circuitStatus; // one of the status texts
extern std::string g_lastHint;      // the hint built by the last redraw with readings
extern int g_bellSoundOn;

// Empties the experiment's collections and everything that depends on components
// (counters, selection, singleton flags, solver state). Windows are the caller's business.
void resetExperimentModel();
// Empties the drawing board's collections and counters.
void resetBoardModel();
// No instrument window open, none showing a component.
void resetInstrumentWindowGlobals();
// Everything back to the state of a fresh start, settings included (for tests).
void resetModel();
