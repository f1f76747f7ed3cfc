#pragma once
// The drawing templates, one file per family: rows of data in the template notation, and the
// few templates that loop over a variable number of members, written as code.
#include "diagram/render/templateRunner.h"

#include <string_view>

std::string_view powerSeriesParallelRows(); // $ ! ^ ~ # @
std::string_view threeTerminalFoldRowsAlphaToDiamond();
std::string_view threeTerminalFoldRowsBranch();
std::string_view acrossFoldRows();
std::string_view pairRowsThetaToUpsilon();
std::string_view pairRowsStacked();
std::string_view pairRowsBridge();
std::string_view pairRowsBandsFirst();
std::string_view pairRowsBandsSecond();
std::string_view pairRowsRowLayouts();
std::string_view pairRowsFourLayouts();
std::string_view pairRowsColumn();
std::string_view pairRowsPairColumn();
std::string_view pairRowsCorner();
std::string_view pairRowsCornerSecond();
std::string_view pairRowsBottomBand();
std::string_view pairRowsTopLeft();
std::string_view threeTerminalPairRows(); // 〓

// Templates written as code. polarity is the diagram's power polarity (only `*` reads it).
using CodeTemplate = void (*)(const TemplateCall& call, BlockDrawer& drawer);
void drawVirtualSupply(const TemplateCall& call, BlockDrawer& drawer);        // *
void drawSeries(const TemplateCall& call, BlockDrawer& drawer);               // -
void drawParallel(const TemplateCall& call, BlockDrawer& drawer);             // |
void drawDangling(const TemplateCall& call, BlockDrawer& drawer);             // &
void drawCouple(const TemplateCall& call, BlockDrawer& drawer);               // ≡
void drawCoupleAcross(const TemplateCall& call, BlockDrawer& drawer);         // \ (backslash)
void drawCoupleToStub(const TemplateCall& call, BlockDrawer& drawer);         // /
void drawCoupleOneEnded(const TemplateCall& call, BlockDrawer& drawer);       // ∴
void drawCoupleToStubOneEnded(const TemplateCall& call, BlockDrawer& drawer); // ∵
