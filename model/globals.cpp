/*
 * Defines the program-wide model that globals.h declares, and the functions that bring it back to
 * its starting values. The initial values here match what resetModel assigns, so a fresh start and
 * a full reset agree; a default changed in one place must be changed in the other too. resetModel
 * runs the three narrower resets and then restores the display, frame and window settings that
 * those leave alone. Finally it marks both documents unmodified.
 */
#include "model/globals.h"

#include "model/documentChanges.h"

OneBased<ComponentRecord> g_components;
OneBased<WireRecord> g_wires;
OneBased<AnnotationRecord> g_annotations;
OneBased<ArrowRecord> g_arrows;
std::array<int, kExperimentCounterCount> g_kindCounters{};
int g_selectedComponent = 0;
int g_multimeterIndex = 0;
int g_temperatureLampPresent = 0;
Tool g_currentTool = Tool::place(Kind::PowerSupply);
int g_currentColour = 0;
std::string g_paramOperation;

OneBased<ComponentRecord> g_boardComponents;
OneBased<WireRecord> g_boardWires;
WireRecord g_boardWireInProgress;
OneBased<JunctionRecord> g_boardJunctions;
OneBased<AnnotationRecord> g_boardAnnotations;
OneBased<ArrowRecord> g_boardArrows;
std::array<int, kBoardCounterCount> g_boardKindCounters{};
int g_boardMaxWireId = 0;
int g_boardSelected = 0;

int g_manualZeroing = 0;
int g_wireThickness = 2;
int g_showRheostatLabels = 1;
int g_showShortFire = 1;
int g_arrowType = 0;
int g_arrowBlade = 15;
int g_arrowShaft = 3;
int g_hideCircuitHints = 0;

int g_frameDeltaW = 0;
int g_frameDeltaH = 0;
FontRecord g_defaultFont;
int g_boardToFront = 0;
int g_boardToFrontTicks = 0;

int g_dialWindow1Open = 0;
std::string g_dialWindow1Meter;
int g_dialWindow1Hover = 0;
int g_dialWindow2Open = 0;
std::string g_dialWindow2Meter;
int g_dialWindow2Hover = 0;
int g_dialLayout = 0;
int g_multimeterWindowOpen = 0;
int g_multimeterWindowSelector = 1;
int g_multimeterWindowScrewFrame = 1;
int g_resBoxWindowOpen = 0;
std::string g_resBoxId;

int g_analysisBusy = 0;
int g_shortCircuit = 0;
std::string g_circuitStatus;
std::string g_lastHint;
int g_bellSoundOn = 0;

// Clears the short-circuit flag, status text, hint and bell together with the components, because
// they describe a circuit that no longer exists. The selection and multimeter index are 1-based
// positions into g_components, so they go back to 0, meaning none.
void resetExperimentModel() {
    g_components.clear();
    g_wires.clear();
    g_annotations.clear();
    g_arrows.clear();
    g_kindCounters.fill(0);
    g_selectedComponent = 0;
    g_multimeterIndex = 0;
    g_temperatureLampPresent = 0;
    g_shortCircuit = 0;
    g_circuitStatus.clear();
    g_lastHint.clear();
    g_bellSoundOn = 0;
}

// g_boardMaxWireId returns to 0 together with the wires, so wire ids handed out afterwards start
// over.
void resetBoardModel() {
    g_boardComponents.clear();
    g_boardWires.clear();
    g_boardWireInProgress = WireRecord{};
    g_boardJunctions.clear();
    g_boardAnnotations.clear();
    g_boardArrows.clear();
    g_boardKindCounters.fill(0);
    g_boardMaxWireId = 0;
    g_boardSelected = 0;
}

// The multimeter window's selector and screw frame are left as they are here; only resetModel sets
// them back to 1.
void resetInstrumentWindowGlobals() {
    g_dialWindow1Open = g_dialWindow2Open = 0;
    g_dialWindow1Meter.clear();
    g_dialWindow2Meter.clear();
    g_dialWindow1Hover = g_dialWindow2Hover = 0;
    g_dialLayout = 0;
    g_multimeterWindowOpen = 0;
    g_resBoxWindowOpen = 0;
    g_resBoxId.clear();
}

void resetModel() {
    resetExperimentModel();
    resetBoardModel();
    g_currentTool = Tool::place(Kind::PowerSupply);
    g_currentColour = 0;
    g_paramOperation.clear();
    g_manualZeroing = 0;
    g_wireThickness = 2;
    g_showRheostatLabels = 1;
    g_showShortFire = 1;
    g_arrowType = 0;
    g_arrowBlade = 15;
    g_arrowShaft = 3;
    g_hideCircuitHints = 0;
    g_frameDeltaW = 0;
    g_frameDeltaH = 0;
    g_defaultFont = FontRecord{};
    g_boardToFront = 0;
    g_boardToFrontTicks = 0;
    resetInstrumentWindowGlobals();
    g_multimeterWindowSelector = 1;
    g_multimeterWindowScrewFrame = 1;
    g_analysisBusy = 0;
    // Both kinds of document are marked unmodified, as after a fresh start.
    markDocumentUnmodified(DocumentKind::Experiment);
    markDocumentUnmodified(DocumentKind::Drawing);
}
