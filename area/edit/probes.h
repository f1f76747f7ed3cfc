#pragma once
// The multimeter's two probes on the table: a probe is picked up by a click on its handle and put
// down by the next click; a probe resting on a terminal or a wire end is joined to it by a probe
// lead, a wire without points from "多用表1∧" (red) or "多用表1∨" (black) to that terminal.
#include "model/point.h"
#include "model/records.h"

#include <functional>
#include <string>

inline constexpr int kRedProbe = 1;
inline constexpr int kBlackProbe = 2;

inline constexpr const char* kWireToProbeNotice = "程序只支持用表笔去接触导线端头，不支持用导线去连接表笔。";
inline constexpr const char* kProbeOnWireNotice = "程序只支持用表笔去接触元件接线柱或导线端头。";

// "多用表1∧" for the red probe, "多用表1∨" for the black one.
std::string probeTerminal(int probe);
// A wire without points one of whose ends is a probe terminal.
bool isProbeLead(const WireRecord& wire);
// The probe (1 or 2) whose tip lies within the reach of a wire end (±15 pixels), 0 none.
int probeTipNear(int x, int y, int reach);
// The tip of a probe in the multimeter record; nullptr without a multimeter.
Point* probeTip(int probe);

// Picks up the probe: its lead is taken off, its tip goes to the pointer and follows it.
void pickUpProbe(int probe, int x, int y);
// The carried probe's tip follows the pointer.
void moveCarriedProbe(int x, int y);
// Puts the carried probe down at the pointer: on a terminal, on a wire end (the lead goes to the
// terminal that end or the wire's other end is on), tip to tip with the other probe, or loose.
// Re-solves.
void putDownProbe(int x, int y);

// A probe put down on a wire's free end is joined to the terminal at the wire's other end. Once
// that end has moved or the wire has gone, the probe touches nothing: the leads of probes whose
// tips no longer rest on their terminal or on the free end of a wire from it are taken off.
// Returns whether any went (the caller re-solves).
bool dropStaleProbeLeads();

// Probe tips carried along while a part is dragged: notes those whose lead goes to a terminal the
// test accepts (returns whether there are any), moves them from where they were, forgets them.
bool rememberTipsOn(const std::function<bool(const std::string& terminal)>& onDraggedPart);
void moveRidingTips(int dx, int dy);
bool tipsRiding();
void forgetRidingTips();
