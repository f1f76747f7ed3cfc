/*
 * Solves a linear network of EMF-plus-resistance branches in stages. Nodes joined by
 * zero-resistance, EMF-free branches are merged into clusters with a union-find, clusters joined
 * by any connecting branch form groups, and the lowest-numbered cluster of each group is its
 * reference at 0 V. A modified nodal system is then built, with one potential unknown for each
 * other cluster and one current unknown for each unshorted ideal source. It is solved dense or
 * sparse by size and checked by its residual. Resistive and source currents follow from the
 * result, and conductor currents come last, cluster by cluster, from what each node still has to
 * pass on.
 */
#include "solver/nodalSolver.h"

#include "text/numeric.h"

#include <Eigen/Dense>
#include <Eigen/Sparse>
#include <Eigen/SparseLU>

#include <cmath>
#include <numeric>

namespace {

// Union-find over indices 0..n-1. Because unite hangs the larger root under the smaller, every
// root is the lowest index of its set, and label relies on that.
class DisjointSets {
  public:
    explicit DisjointSets(int n) : parent_(static_cast<std::size_t>(n)) {
        std::iota(parent_.begin(), parent_.end(), 0);
    }
    // Path halving: each visited entry is pointed at its grandparent before the walk steps on, so
    // later finds are shorter, without recursion.
    int find(int i) {
        while (parent_[static_cast<std::size_t>(i)] != i) {
            auto& p = parent_[static_cast<std::size_t>(i)];
            p = parent_[static_cast<std::size_t>(p)];
            i = p;
        }
        return i;
    }
    void unite(int a, int b) {
        a = find(a);
        b = find(b);
        // Keeps each root the minimum of its set. For example, unite(5, 2) with both already roots
        // sets parent[5] = 2; uniting two members of one set does nothing.
        if (a != b) parent_[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
    }
    // Dense labels 0..k-1 in order of the lowest member; returns k.
    int label(std::vector<int>& out) {
        const int n = static_cast<int>(parent_.size());
        out.assign(static_cast<std::size_t>(n), -1);
        std::vector<int> rootLabel(static_cast<std::size_t>(n), -1);
        int k = 0;
        for (int i = 0; i < n; ++i) {
            int r = find(i);
            // A label is given at the first i whose root is r, which is the set's lowest member.
            // For example, sets {0,3} and {1,2} give out = 0,1,1,0 and k = 2.
            if (rootLabel[static_cast<std::size_t>(r)] < 0) rootLabel[static_cast<std::size_t>(r)] = k++;
            out[static_cast<std::size_t>(i)] = rootLabel[static_cast<std::size_t>(r)];
        }
        return k;
    }

  private:
    std::vector<int> parent_;
};

// A branch takes part in the network only when it is closed and both terminals lie in nodes; a -1
// terminal leaves it out of every stage.
bool connects(const LinearBranch& b) {
    return !b.open && b.from >= 0 && b.to >= 0;
}
bool hasEmf(const LinearBranch& b) {
    // The source flag counts even at 0 V, so a zero-resistance source is never merged away as a
    // conductor.
    return b.source || std::fabs(b.emf) > kTolerance;
}
bool isConductor(const LinearBranch& b) {
    // Conductors and ideal sources split the connecting zero-resistance branches between them by
    // hasEmf.
    return connects(b) && isZeroResistance(b.resistance) && !hasEmf(b);
}
bool isIdealSource(const LinearBranch& b) {
    return connects(b) && isZeroResistance(b.resistance) && hasEmf(b);
}

// Above this many unknowns a system is solved as a sparse matrix: circuits are sparse, and a
// dense LU grows with the cube of their size.
constexpr int kDenseLimit = 48;

using Entries = std::vector<Eigen::Triplet<double>>;

// A singular or overflowing system shows as non-finite values or a residual far above rounding.
template <class Matrix>
bool acceptable(const Matrix& a, const Eigen::VectorXd& rhs, const Eigen::VectorXd& x) {
    if (!x.allFinite()) return false;
    // The scale bounds |A|·|x| by the sum of all |a_ij| times max|x|, plus max|rhs|. The residual
    // must stay within 1e-9 of it, and the tiny addend keeps the bound above zero.
    const double scale = rhs.lpNorm<Eigen::Infinity>() + a.cwiseAbs().sum() * x.lpNorm<Eigen::Infinity>();
    const Eigen::VectorXd residual = a * x - rhs;
    return residual.lpNorm<Eigen::Infinity>() <= 1e-9 * (scale + 1e-300);
}

// The entries are triplets whose duplicates are summed. Returns false when factorisation fails or
// the result is not acceptable; n == 0 succeeds with an empty x, as when every cluster is a
// reference and there are no sources.
bool solveSystem(int n, const Entries& entries, const Eigen::VectorXd& rhs, Eigen::VectorXd& x) {
    if (n == 0) {
        x.resize(0);
        return true;
    }
    if (n <= kDenseLimit) {
        Eigen::MatrixXd a = Eigen::MatrixXd::Zero(n, n);
        for (const auto& e : entries)
            a(e.row(), e.col()) += e.value();
        // Partial-pivot LU gives no singularity report, so a singular system is caught only by
        // acceptable().
        x = a.partialPivLu().solve(rhs);
        return acceptable(a, rhs, x);
    }
    Eigen::SparseMatrix<double> a(n, n);
    a.setFromTriplets(entries.begin(), entries.end());
    // Kept between solves: its workspace is then allocated once, not at every solve.
    static thread_local Eigen::SparseLU<Eigen::SparseMatrix<double>> lu;
    lu.compute(a);
    // A failed factorisation returns before solve is called on it.
    if (lu.info() != Eigen::Success) return false;
    x = lu.solve(rhs);
    return lu.info() == Eigen::Success && acceptable(a, rhs, x);
}

// Currents of the ideal conductors of one cluster from the net current each of its nodes must
// pass on, solved on the conductors' graph with unit conductances.
bool solveClusterFlows(const std::vector<int>& nodes, const std::vector<int>& conductors,
                       const std::vector<LinearBranch>& branches, const std::vector<double>& surplus,
                       std::vector<double>& current) {
    // Builds the Laplacian of the cluster's conductors with unit weights, grounds nodes[0], solves
    // L·phi = surplus, and takes each conductor's current as its potential difference. Unit
    // weights make parallel conductors share their current equally. local maps global node numbers
    // to positions in this cluster; nodes outside the cluster stay -1.
    const int k = static_cast<int>(nodes.size());
    std::vector<int> local(surplus.size(), -1);
    for (int i = 0; i < k; ++i)
        local[static_cast<std::size_t>(nodes[static_cast<std::size_t>(i)])] = i;
    // Node 0 of the cluster is the reference.
    Entries lap;
    // One row for each node but the reference, so a one-node cluster gives an empty system.
    Eigen::VectorXd rhs(k - 1);
    for (int i = 1; i < k; ++i)
        rhs[i - 1] = surplus[static_cast<std::size_t>(nodes[static_cast<std::size_t>(i)])];
    for (int bi : conductors) {
        const auto& b = branches[static_cast<std::size_t>(bi)];
        int p = local[static_cast<std::size_t>(b.from)] - 1;
        int q = local[static_cast<std::size_t>(b.to)] - 1;
        // A conductor whose two ends are the same node adds nothing here and gets current 0 below.
        if (p == q) continue;
        // The -1 offset turns the reference into -1, which drops its row and column. For example,
        // a conductor from the reference to local node 2 adds only (1,1) += 1.
        if (p >= 0) lap.emplace_back(p, p, 1.0);
        if (q >= 0) lap.emplace_back(q, q, 1.0);
        if (p >= 0 && q >= 0) lap.insert(lap.end(), {{p, q, -1.0}, {q, p, -1.0}});
    }
    Eigen::VectorXd phi;
    if (!solveSystem(k - 1, lap, rhs, phi)) return false;
    auto at = [&](int node) {
        int i = local[static_cast<std::size_t>(node)];
        return i == 0 ? 0.0 : phi[i - 1];
    };
    for (int bi : conductors) {
        const auto& b = branches[static_cast<std::size_t>(bi)];
        // Across a unit conductance, the current from `from` to `to` equals the potential drop.
        current[static_cast<std::size_t>(bi)] = at(b.from) - at(b.to);
    }
    return true;
}

} // namespace

// The test is inclusive of kTolerance, and negative values count as zero resistance too.
bool isZeroResistance(double ohms) {
    return ohms <= kTolerance;
}

// cluster, group, driven and shorted are filled before any solve. When a later stage fails the
// solution comes back with ok false; potential is filled only once the main system is solved.
NodalSolution solveNodal(int nodeCount, const std::vector<LinearBranch>& branches) {
    NodalSolution s;
    const std::size_t nb = branches.size();
    // Open or unconnected branches, and shorted sources, keep current 0.
    s.current.assign(nb, 0.0);
    s.shorted.assign(nb, 0);

    DisjointSets conductorSets(nodeCount);
    for (const auto& b : branches)
        if (isConductor(b)) conductorSets.unite(b.from, b.to);
    // Clusters are numbered by their lowest node, so node 0 is always in cluster 0.
    const int clusterCount = conductorSets.label(s.cluster);
    auto clusterOf = [&](int node) { return s.cluster[static_cast<std::size_t>(node)]; };

    DisjointSets groupSets(clusterCount);
    for (std::size_t i = 0; i < nb; ++i) {
        const auto& b = branches[i];
        if (!connects(b)) continue;
        // A source across a single cluster would have to force a voltage between two points at one
        // potential. It is marked and gets no unknown, so its current stays 0.
        if (isIdealSource(b) && clusterOf(b.from) == clusterOf(b.to)) s.shorted[i] = 1;
        // Every connecting branch joins groups, shorted sources included.
        groupSets.unite(clusterOf(b.from), clusterOf(b.to));
    }
    std::vector<int> clusterGroup;
    const int groupCount = groupSets.label(clusterGroup);
    s.group.resize(static_cast<std::size_t>(nodeCount));
    for (int n = 0; n < nodeCount; ++n)
        s.group[static_cast<std::size_t>(n)] = clusterGroup[static_cast<std::size_t>(clusterOf(n))];
    s.driven.assign(static_cast<std::size_t>(groupCount), 0);
    // Only a nonzero EMF marks a group driven; a 0 V source does not.
    for (const auto& b : branches)
        if (connects(b) && std::fabs(b.emf) > kTolerance)
            s.driven[static_cast<std::size_t>(s.group[static_cast<std::size_t>(b.from)])] = 1;

    // Unknowns: the potential of every cluster but the first of its group, then the current of
    // every ideal source that is not shorted.
    std::vector<int> unknownOfCluster(static_cast<std::size_t>(clusterCount), -1);
    std::vector<char> groupHasReference(static_cast<std::size_t>(groupCount), 0);
    int unknowns = 0;
    // The first cluster of each group, in cluster order, becomes its reference with no unknown.
    // For example, clusters 0, 1, 2 in groups 0, 1, 0 give references 0 and 1, and cluster 2 gets
    // unknown 0.
    for (int c = 0; c < clusterCount; ++c) {
        auto& seen = groupHasReference[static_cast<std::size_t>(clusterGroup[static_cast<std::size_t>(c)])];
        if (seen) unknownOfCluster[static_cast<std::size_t>(c)] = unknowns++;
        seen = 1;
    }
    std::vector<int> sourceUnknown(nb, -1);
    // Source currents are numbered after all the potential unknowns.
    for (std::size_t i = 0; i < nb; ++i)
        if (isIdealSource(branches[i]) && !s.shorted[i]) sourceUnknown[i] = unknowns++;

    Entries a;
    Eigen::VectorXd rhs = Eigen::VectorXd::Zero(unknowns);
    for (std::size_t i = 0; i < nb; ++i) {
        const auto& b = branches[i];
        if (!connects(b)) continue;
        int p = unknownOfCluster[static_cast<std::size_t>(clusterOf(b.from))];
        int q = unknownOfCluster[static_cast<std::size_t>(clusterOf(b.to))];
        // Adds symmetric ±1 entries, and row k fixes V(from) - V(to) = emf. A reference end adds
        // nothing because its potential is 0.
        if (int k = sourceUnknown[i]; k >= 0) {
            // Current k leaves `from` into the source; V(from) - V(to) = emf.
            if (p >= 0) a.insert(a.end(), {{p, k, 1.0}, {k, p, 1.0}});
            if (q >= 0) a.insert(a.end(), {{q, k, -1.0}, {k, q, -1.0}});
            rhs[k] = b.emf;
        } else if (!isZeroResistance(b.resistance)) {
            const double g = 1.0 / b.resistance;
            // Norton form: the branch current out of `from` is g(V(from) - V(to) - emf), and the
            // g·emf term moves to the right-hand side. For example, R = 2 and emf = 6 give g = 0.5
            // and rhs[p] += 3.
            if (p >= 0) a.emplace_back(p, p, g), rhs[p] += g * b.emf;
            if (q >= 0) a.emplace_back(q, q, g), rhs[q] -= g * b.emf;
            if (p >= 0 && q >= 0) a.insert(a.end(), {{p, q, -g}, {q, p, -g}});
        }
    }
    Eigen::VectorXd x;
    // Returns with ok false and potential left empty.
    if (!solveSystem(unknowns, a, rhs, x)) return s;

    s.potential.resize(static_cast<std::size_t>(nodeCount));
    for (int n = 0; n < nodeCount; ++n) {
        int u = unknownOfCluster[static_cast<std::size_t>(clusterOf(n))];
        // Every node of a reference cluster sits at 0 V.
        s.potential[static_cast<std::size_t>(n)] = u < 0 ? 0.0 : x[u];
    }
    // What every node must pass on through its cluster's conductors.
    std::vector<double> surplus(static_cast<std::size_t>(nodeCount), 0.0);
    std::vector<std::vector<int>> conductorsOf(static_cast<std::size_t>(clusterCount));
    for (std::size_t i = 0; i < nb; ++i) {
        const auto& b = branches[i];
        // Conductors are only collected here; their currents need the surplus that the other
        // branches leave.
        if (!connects(b) || s.shorted[i]) continue;
        if (isConductor(b)) {
            conductorsOf[static_cast<std::size_t>(clusterOf(b.from))].push_back(static_cast<int>(i));
            continue;
        }
        // For a resistive branch, (V(from) - V(to) - emf) / R. For example, 6 V across 20 Ω with
        // no EMF gives 0.3 A.
        double c = sourceUnknown[i] >= 0 ? x[sourceUnknown[i]]
                                         : (s.potential[static_cast<std::size_t>(b.from)] -
                                            s.potential[static_cast<std::size_t>(b.to)] - b.emf) /
                                               b.resistance;
        s.current[i] = c;
        // surplus is the net current each node must send out through its conductors. A branch
        // drawing c from `from` leaves it at -c, and `to` at +c.
        surplus[static_cast<std::size_t>(b.from)] -= c;
        surplus[static_cast<std::size_t>(b.to)] += c;
    }
    std::vector<std::vector<int>> nodesOf(static_cast<std::size_t>(clusterCount));
    for (int n = 0; n < nodeCount; ++n)
        nodesOf[static_cast<std::size_t>(clusterOf(n))].push_back(n);
    for (int c = 0; c < clusterCount; ++c) {
        const auto& conductors = conductorsOf[static_cast<std::size_t>(c)];
        // Clusters without conductors hold a single node and have nothing to split.
        if (conductors.empty()) continue;
        if (!solveClusterFlows(nodesOf[static_cast<std::size_t>(c)], conductors, branches, surplus,
                               s.current))
            return s;
    }
    // A final check over all currents; ok is set only when every one is finite.
    for (double c : s.current)
        if (!std::isfinite(c)) return s;
    s.ok = true;
    return s;
}
