#pragma once
// Writes a solved circuit back into the component records and decides the circuit status.
#include "solver/circuitSolve.h"

#include <string>
#include <string_view>

inline constexpr std::string_view kStatusNoLoop = "提示：电源没有形成回路。";
inline constexpr std::string_view kStatusShorted = "错误：电源正负极短接！";
inline constexpr std::string_view kStatusOk = "提示：电路畅通。";
inline constexpr std::string_view kStatusBeyondCircuit =
    "提示：电路结构超出程序目前的运算能力，计划以后升级支持更多的电路运算。";
inline constexpr std::string_view kStatusBeyondMultimeter =
    "提示：多用表两表笔间电路超出程序目前的运算能力，计划以后升级支持更多的电路运算。";

struct CircuitStatus {
    std::string text;
    int shorted = 0; // the supply's poles are joined through zero resistance
};

// Readings of every component: current (through it from its ∧ side to its ∨ side; the supply's
// is the current it delivers), voltage (∧ minus ∨, 0 where undefined), resistance in use
// (91929394959 for an open part) and the in-circuit flag (both ends on a network that a source
// drives); and the states that follow from them. A failed solution leaves every reading 0 and
// every part at rest.
void writeCircuitReadings(const CircuitNetlist& net, const CircuitSolution& solution,
                          OneBased<ComponentRecord>& components);

CircuitStatus decideCircuitStatus(const CircuitNetlist& net, const CircuitSolution& solution,
                                  const OneBased<ComponentRecord>& components);

// An ohm range reads a resistance only across a dead network: whether the multimeter, on an ohm
// range with both probes on the circuit, has a voltage between its probes that is not its own
// (the open-circuit voltage there, from a second solve with the meter taken away). Its current
// then tells nothing of the resistance between the probes.
bool ohmmeterAcrossLiveCircuit(const CircuitNetlist& net, const OneBased<ComponentRecord>& components);
