#pragma once
// Builds experiments by hand for the solver's tests: parts come from the component factory with
// their defaults, then adjusted; wires join terminal texts.
#include "model/globals.h"
#include "solver/analyzeCircuit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CircuitTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Places a part of the kind with the factory's defaults, lets `adjust` change it (its id
    // included) and returns its id.
    std::string place(Kind kind, const std::function<void(ComponentRecord&)>& adjust = {});
    // A high-energy battery of the given EMF and internal resistance.
    std::string supply(double volts, double internalOhms = 0.0);
    // A two-terminal part of the kind with its resistance (second double) set.
    std::string resistor(double ohms, Kind kind = Kind::Resistor);
    // A meter given an internal resistance, so no longer ideal ("电流表1", "电压表1", ...).
    std::string realMeter(Kind kind, double ohms);

    void wire(const std::string& from, const std::string& to);
    // A series loop from the supply's ∧ through each part, ∧ to ∨, back to the supply's ∨.
    void series(const std::string& supplyId, const std::vector<std::string>& parts);
    // Wires a part across two terminals: its ∧ to `high`, its ∨ to `low`.
    void across(const std::string& id, const std::string& high, const std::string& low);

    ComponentRecord& part(const std::string& id);
    static std::string up(const std::string& id) { return id + "∧"; }
    static std::string down(const std::string& id) { return id + "∨"; }

    int redraws = 0;
    int busyDuringRedraw = -1;
};

// Readings compare within this.
inline constexpr double kReadingTolerance = 1e-9;
