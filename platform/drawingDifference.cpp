#include "platform/drawingDifference.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace {

// How far ahead the matching looks, on both sides at once, before it searches further.
constexpr std::size_t kLookahead = 16;

class Matcher {
  public:
    Matcher(const DrawingRecord& before, const DrawingRecord& after) : o_(before), n_(after) {}

    DrawingDifference run() {
        const std::size_t os = o_.calls.size(), ns = n_.calls.size();
        std::size_t i = 0, j = 0;
        while (i < os && j < ns) {
            if (alike(i, j)) {
                ++i;
                ++j;
                continue;
            }
            std::size_t a = 0, b = 0;
            if (!nearMeeting(i, j, a, b) && !farMeeting(i, j, a, b)) break;
            leave(i, a, j, b);
            i += a;
            j += b;
        }
        leave(i, os - i, j, ns - j);
        return std::move(d_);
    }

  private:
    bool alike(std::size_t a, std::size_t b) const {
        return o_.calls[a].hash == n_.calls[b].hash && o_.same(o_.calls[a], n_, n_.calls[b]);
    }

    // The nearest place within the lookahead where the drawings meet again, skipping a calls
    // before and b after: most changes are calls changed in place.
    bool nearMeeting(std::size_t i, std::size_t j, std::size_t& a, std::size_t& b) const {
        for (std::size_t dist = 1; dist <= kLookahead; ++dist)
            for (std::size_t k = 0; k <= dist; ++k)
                if (i + k < o_.calls.size() && j + dist - k < n_.calls.size() && alike(i + k, j + dist - k)) {
                    a = k;
                    b = dist - k;
                    return true;
                }
        return false;
    }

    // The nearest place anywhere, found by the calls' hashes: a wire of many segments added or
    // taken away shifts every call after it, far beyond the lookahead.
    bool farMeeting(std::size_t i, std::size_t j, std::size_t& a, std::size_t& b) {
        if (positions_.empty())
            for (std::size_t k = 0; k < o_.calls.size(); ++k)
                positions_[o_.calls[k].hash].push_back(static_cast<int>(k));
        std::size_t best = SIZE_MAX;
        for (std::size_t skipNew = 0; j + skipNew < n_.calls.size() && skipNew < best; ++skipNew) {
            const auto it = positions_.find(n_.calls[j + skipNew].hash);
            if (it == positions_.end()) continue;
            const std::vector<int>& at = it->second;
            for (auto p = std::lower_bound(at.begin(), at.end(), static_cast<int>(i)); p != at.end(); ++p) {
                const std::size_t skipOld = static_cast<std::size_t>(*p) - i;
                if (skipOld + skipNew >= best) break;
                if (!alike(static_cast<std::size_t>(*p), j + skipNew)) continue;
                best = skipOld + skipNew;
                a = skipOld;
                b = skipNew;
                break;
            }
        }
        return best != SIZE_MAX;
    }

    void leave(std::size_t i, std::size_t a, std::size_t j, std::size_t b) {
        for (std::size_t k = 0; k < a; ++k)
            d_.gone.push_back(static_cast<int>(i + k));
        for (std::size_t k = 0; k < b; ++k)
            d_.come.push_back(static_cast<int>(j + k));
    }

    const DrawingRecord& o_;
    const DrawingRecord& n_;
    std::unordered_map<std::uint64_t, std::vector<int>> positions_;
    DrawingDifference d_;
};

} // namespace

DrawingDifference differenceOf(const DrawingRecord& before, const DrawingRecord& after) {
    return Matcher(before, after).run();
}
