/*
 * Settles the nonlinear parts of the network around repeated linear nodal solves. CircuitSolver
 * copies every element's branch into branches_, which it then changes in place. run solves with
 * the temperature lamp, that search runs the diode's two-state check at each step, and the diode
 * check calls solveNodal. After each solve the most overloaded intact lamp is opened and the
 * network is solved again, until no lamp is over its limit or a solve fails. The free functions
 * give a branch's voltage and a usable number from a stored value.
 */
#include "solver/circuitSolve.h"

#include "model/componentFields.h"
#include "solver/componentStates.h"
#include "text/numeric.h"

#include <cmath>

namespace {

// The cap on regula falsi steps for the temperature lamp; running out of steps marks the solution
// as failed.
constexpr int kMaxLampIterations = 100;

class CircuitSolver {
  public:
    CircuitSolver(const CircuitNetlist& net, const OneBased<ComponentRecord>& components)
        : net_(net), components_(components) {
        for (const auto& e : net.elements) {
            branches_.push_back(e.branch);
            // The magnitudes of the EMFs of the branches closed at the start are summed; this
            // total bounds every voltage and sets the top of the temperature lamp's bracket.
            if (!e.branch.open) emfSum_ += std::fabs(e.branch.emf);
        }
    }

    CircuitSolution run() {
        CircuitSolution result;
        // Every round burns at most one lamp, so there are at most as many rounds as lamps.
        for (std::size_t round = 0; round <= net_.elements.size(); ++round) {
            result.nodal = solveWithTemperatureLamp();
            // A failed solve returns with ok still false and no branches.
            if (!result.nodal.ok) return result;
            int worst = mostOverloadedLamp(result.nodal);
            if (worst < 0) {
                result.ok = true;
                result.branches = branches_;
                return result;
            }
            // The burnt lamp's branch stays open in later rounds, so both mostOverloadedLamp and
            // the temperature lamp search skip it.
            branches_[static_cast<std::size_t>(worst)].open = true;
            result.burntElements.push_back(worst);
        }
        return result;
    }

  private:
    const ComponentRecord& componentOf(int element) const {
        return components_.at(net_.elements[static_cast<std::size_t>(element)].component);
    }

    NodalSolution solve() const { return solveNodal(static_cast<int>(net_.nodes.size()), branches_); }

    // The ideal diode: blocking unless the blocked circuit puts a forward voltage on it, then
    // conducting unless that drives a current backward through it.
    NodalSolution solveWithDiode() {
        const int d = net_.diode;
        if (d < 0) return solve();
        auto& diode = branches_[static_cast<std::size_t>(d)];
        // Blocking is tried first; a forward voltage of at most kTolerance across the opened diode
        // makes blocking consistent.
        diode.open = true;
        NodalSolution blocked = solve();
        if (!blocked.ok || branchVoltage(blocked, diode) <= kTolerance) return blocked;
        diode.open = false;
        // Conducting is modelled as a closed zero-ohm branch, and it is kept unless the current
        // through it runs backward beyond kTolerance.
        diode.resistance = 0.0;
        NodalSolution conducting = solve();
        if (!conducting.ok || conducting.current[static_cast<std::size_t>(d)] >= -kTolerance)
            return conducting;
        // A backward current contradicts the forward voltage seen while blocking.
        conducting.ok = false; // neither state is consistent
        return conducting;
    }

    // R = f(R) for the temperature-dependent lamp, f rising with the lamp's voltage: a unique
    // root between its base resistance and the value at the sum of all EMFs, which no voltage
    // in the network can exceed; found by regula falsi (Illinois).
    NodalSolution solveWithTemperatureLamp() {
        const int t = net_.temperatureLamp;
        if (t < 0 || branches_[static_cast<std::size_t>(t)].open) return solveWithDiode();
        auto& lamp = branches_[static_cast<std::size_t>(t)];
        const double base = net_.elements[static_cast<std::size_t>(t)].branch.resistance;
        const double rated = finiteValue(ratedVolts(componentOf(t)));
        NodalSolution at;
        // excess(R) = R − f(R), where f(R) is the lamp's resistance at the voltage the network
        // puts on it at resistance R. Each call leaves that solution in `at` and returns 0 on a
        // failed solve, so callers check at.ok.
        auto excess = [&](double ohms) {
            lamp.resistance = ohms;
            at = solveWithDiode();
            if (!at.ok) return 0.0;
            return ohms - temperatureLampResistance(base, branchVoltage(at, lamp), rated);
        };
        // f is never below base, so excess(base) ≤ 0; hi is the largest value f can take, so
        // excess(hi) ≥ 0, and the root lies between the two.
        double lo = base;
        double gLo = excess(lo);
        if (!at.ok || std::fabs(gLo) <= 1e-12 * (1.0 + lo)) return at;
        double hi = temperatureLampResistance(base, emfSum_, rated);
        double gHi = excess(hi);
        // E.g. a 10 V supply alone across a 10 Ω lamp rated 5 V puts 10 V on it at any R, so hi =
        // 10·(1 + 10/5) = 30 Ω is itself the root and gHi = 0 ends the search.
        if (!at.ok || gHi <= 0.0) return at;
        int side = 0;
        for (int i = 0; i < kMaxLampIterations; ++i) {
            // Secant through the bracket ends. When the same end moves twice running, the Illinois
            // step halves the other end's value so that the bracket also shrinks from that side.
            double r = hi - gHi * (hi - lo) / (gHi - gLo);
            double g = excess(r);
            // Stops on a failed solve, a residual within 1e-12 relative, or a bracket narrower
            // than 1e-12 of hi.
            if (!at.ok || std::fabs(g) <= 1e-12 * (1.0 + r) || hi - lo <= 1e-12 * hi) return at;
            if (g > 0.0) {
                hi = r;
                gHi = g;
                if (side == 1) gLo /= 2.0;
                side = 1;
            } else {
                lo = r;
                gLo = g;
                if (side == -1) gHi /= 2.0;
                side = -1;
            }
        }
        at.ok = false;
        return at;
    }

    // The intact lamp furthest beyond 1.2 times its rating, -1 when none is.
    int mostOverloadedLamp(const NodalSolution& nodal) const {
        // Ranks only intact lamps whose brightness is kLampBurnt, by |U| over the rating. A rating
        // at or below kTolerance never reaches the division, because lampBrightness then gives 0.
        int worst = -1;
        double worstRatio = 0.0;
        for (std::size_t i = 0; i < net_.elements.size(); ++i) {
            const auto role = net_.elements[i].role;
            if ((role != ElementRole::Lamp && role != ElementRole::TemperatureLamp) || branches_[i].open)
                continue;
            const double rated = finiteValue(ratedVolts(componentOf(static_cast<int>(i))));
            const double volts = branchVoltage(nodal, branches_[i]);
            if (lampBrightness(volts, rated) != kLampBurnt) continue;
            const double ratio = std::fabs(volts) / rated;
            if (worst < 0 || ratio > worstRatio) {
                worst = static_cast<int>(i);
                worstRatio = ratio;
            }
        }
        return worst;
    }

    const CircuitNetlist& net_;
    const OneBased<ComponentRecord>& components_;
    std::vector<LinearBranch> branches_;
    double emfSum_ = 0.0;
};

} // namespace

double finiteValue(double v) {
    // E.g. an infinite rating becomes 0, which the state laws treat as having no rating.
    return std::isfinite(v) && !isSentinel(v) ? v : 0.0;
}

double branchVoltage(const NodalSolution& nodal, const LinearBranch& branch) {
    if (!nodal.ok || branch.from < 0 || branch.to < 0) return 0.0;
    const auto from = static_cast<std::size_t>(branch.from);
    const auto to = static_cast<std::size_t>(branch.to);
    // Ends in different groups share no potential reference, so the voltage between them is taken
    // as 0.
    if (nodal.group[from] != nodal.group[to]) return 0.0;
    return nodal.potential[from] - nodal.potential[to];
}

CircuitSolution solveCircuit(const CircuitNetlist& net, const OneBased<ComponentRecord>& components) {
    return CircuitSolver(net, components).run();
}
