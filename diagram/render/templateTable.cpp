/*
 * Looks up drawing templates by kind marker, first in a fixed list of code templates and then
 * among data rows parsed once. The table is built on first use as a function-local static. Each
 * data source's rows are appended in order, and only the first reported parse error is kept.
 * dataTemplates, templateParseError, templateMarkers and the data lookup in findTemplate all read
 * that one table.
 */
#include "diagram/render/templateTable.h"

#include <cassert>
#include <map>

namespace {

struct Table {
    std::vector<ShapeTemplate> rows;
    std::map<std::string, std::size_t> byMarker;
    std::string error;
};

// Markers paired with the functions that draw them in code; findTemplate scans this list linearly.
const std::pair<const char*, CodeTemplate> kCodeTemplates[] = {
    {"*", drawVirtualSupply}, {"-", drawSeries},         {"|", drawParallel},
    {"&", drawDangling},      {"≡", drawCouple},         {"\\", drawCoupleAcross},
    {"/", drawCoupleToStub},  {"∴", drawCoupleOneEnded}, {"∵", drawCoupleToStubOneEnded}};

const Table& table() {
    static const Table t = [] {
        Table t;
        // Source order fixes the order of rows in dataTemplates and templateMarkers.
        std::string_view (*const sources[])() = {powerSeriesParallelRows,
                                                 threeTerminalFoldRowsAlphaToDiamond,
                                                 threeTerminalFoldRowsBranch,
                                                 acrossFoldRows,
                                                 pairRowsThetaToUpsilon,
                                                 pairRowsStacked,
                                                 pairRowsBridge,
                                                 pairRowsBandsFirst,
                                                 pairRowsBandsSecond,
                                                 pairRowsRowLayouts,
                                                 pairRowsFourLayouts,
                                                 pairRowsColumn,
                                                 pairRowsPairColumn,
                                                 pairRowsCorner,
                                                 pairRowsCornerSecond,
                                                 pairRowsBottomBand,
                                                 pairRowsTopLeft,
                                                 threeTerminalPairRows};
        for (auto source : sources) {
            std::string error;
            if (!parseTemplateRows(source(), t.rows, error) && t.error.empty()) t.error = error;
        }
        // The assert stops a debug build on a bad row; in other builds the error is left for
        // templateParseError.
        assert(t.error.empty());
        for (std::size_t i = 0; i < t.rows.size(); ++i)
            t.byMarker.emplace(t.rows[i].marker, i);
        return t;
    }();
    return t;
}

} // namespace

TemplateEntry findTemplate(const std::string& marker) {
    // Code templates are checked first, so a code marker hides a data row with the same marker.
    for (auto& [m, code] : kCodeTemplates)
        if (marker == m) return {nullptr, code};
    const Table& t = table();
    auto it = t.byMarker.find(marker);
    if (it == t.byMarker.end()) return {};
    return {&t.rows[it->second], nullptr};
}

std::vector<std::string> templateMarkers() {
    std::vector<std::string> markers;
    for (auto& [m, code] : kCodeTemplates)
        markers.emplace_back(m);
    for (const auto& row : table().rows)
        markers.push_back(row.marker);
    return markers;
}

const std::vector<ShapeTemplate>& dataTemplates() {
    return table().rows;
}
const std::string& templateParseError() {
    return table().error;
}
