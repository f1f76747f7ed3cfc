/*
 * Checks each virtual element of a table against the size its drawing template gives for its
 * members, returning one message per mismatch. Member terminals become element ids whose sizes are
 * read from the same table. A template with rows is evaluated as expressions over those sizes;
 * otherwise loopTemplateSize applies fixed formulas per marker. A marker neither covers gives a
 * "no template size" message instead of a comparison.
 */
#include "diagram/endToEnd/sizeContract.h"

#include "diagram/render/templateTable.h"
#include "text/numeric.h"

#include <algorithm>

namespace {

// The sizes of the templates that loop over their members, as the templates lay them out.
bool loopTemplateSize(const std::string& marker, const std::vector<double>& w, const std::vector<double>& h,
                      double& width, double& height) {
    auto sum = [](const std::vector<double>& v) {
        double s = 0.0;
        for (double x : v)
            s += x;
        return s;
    };
    auto most = [](const std::vector<double>& v) {
        double m = 0.0;
        for (double x : v)
            m = maxWithTolerance(m, x);
        return m;
    };
    // k is the member count; the last two marker groups size from it alone and ignore member
    // sizes, so three members under "/" give 3.75 by 3.375.
    const double k = static_cast<double>(w.size());
    // Worked case: "|" with widths {1, 2} and heights {1, 1.5} gives 2.5 by 2.5; "#" needs exactly
    // five members, or it falls through to false.
    if (marker == "-")
        width = sum(w), height = most(h);
    else if (marker == "|")
        width = most(w) + 0.5, height = sum(h);
    else if (marker == "&")
        width = most(w) + 0.25, height = sum(h);
    else if (marker == "#" && w.size() == 5)
        width = maxWithTolerance(w[0], w[3]) + w[2] + maxWithTolerance(w[1], w[4]) + 0.75,
        height = maxWithTolerance(h[0], h[1]) + h[2] + maxWithTolerance(h[3], h[4]);
    else if (marker == "≡" || marker == "\\" || marker == "∴")
        width = k + 0.5, height = k + 0.25;
    else if (marker == "/" || marker == "∵")
        width = k + 0.75, height = k + 0.375;
    else
        return false;
    return true;
}

} // namespace

std::vector<std::string> sizeContractBreaks(const VirtualElementTable& table) {
    std::vector<std::string> breaks;
    // Starts at record 2, so record 1 is never checked, and members are looked up in the very
    // table being checked.
    for (int n = 2; n <= table.count(); ++n) {
        const VirtualElement& v = table.at(n);
        std::vector<double> w, h;
        for (const auto& m : v.members) {
            const std::string id = elementOfTerminal(m);
            w.push_back(elementWidth(id, table));
            h.push_back(elementHeight(id, table));
        }
        double width = 0.0, height = 0.0;
        // A template with rows wins over the fixed formulas, even for a marker loopTemplateSize
        // also knows.
        const TemplateEntry entry = findTemplate(v.marker);
        if (entry.rows) {
            ExprScope scope;
            scope.memberW = w;
            scope.memberH = h;
            width = evaluate(entry.rows->width, scope);
            height = evaluate(entry.rows->height, scope);
        } else if (!loopTemplateSize(v.marker, w, h, width, height)) {
            breaks.push_back(v.id + " " + v.marker + ": no template size");
            continue;
        }
        if (!nearlyEqual(width, v.width) || !nearlyEqual(height, v.height))
            breaks.push_back(v.id + " " + v.marker + " is " + std::to_string(v.width) + " x " +
                             std::to_string(v.height) + ", its template needs " + std::to_string(width) +
                             " x " + std::to_string(height));
    }
    return breaks;
}
