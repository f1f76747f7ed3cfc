/*
 * Builds new component records. It picks a label numbered one past the largest of its prefix, a
 * part number from a kind's counter or else the lowest free one, and the kind table's defaults,
 * with derived values for a motor, a test bench and a multimeter. nextLabelForKind and
 * takePartNumber only read the collection. initComponentRecord calls nextLabelForKind itself, but
 * takes the number as an argument and leaves appending the record to the caller.
 */
#include "area/edit/componentFactory.h"

#include "area/geometry/testBenchGeometry.h"
#include "model/componentFields.h"
#include "model/documentLimits.h"
#include "model/kinds.h"

#include <algorithm>
#include <vector>

namespace {

// The number a label carries after the prefix, or -1 when the rest is not all digits.
long labelNumber(std::string_view label, std::string_view prefix) {
    // A label that equals the prefix, is shorter than it, or starts otherwise yields -1, which
    // never beats the starting 0 in nextLabelForKind.
    if (prefix.empty() || label.size() <= prefix.size() || label.substr(0, prefix.size()) != prefix)
        return -1;
    long n = 0;
    for (char c : label.substr(prefix.size())) {
        // Stopping once n passes 100000000 keeps n * 10 + 9 inside a 32-bit long; such a label
        // counts as -1. With prefix R, "R123" gives 123 and "R12a" gives -1.
        if (c < '0' || c > '9' || n > 100000000) return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

} // namespace

std::string nextLabelForKind(Kind kind, const OneBased<ComponentRecord>& components) {
    const std::string_view prefix = kindRow(kind).labelPrefix;
    // Kinds without a label prefix all take the kind's text as their label, with no number added.
    if (prefix.empty()) return std::string(kindText(kind));
    long largest = 0;
    for (const auto& c : components)
        largest = std::max(largest, labelNumber(c.label, prefix));
    return std::string(prefix) + std::to_string(largest + 1);
}

int takePartNumber(Kind kind, int& counter, const OneBased<ComponentRecord>& parts) {
    // A counter of 5 returns 6 and leaves 6 stored; a negative counter, or one already at
    // kMaxIdNumber, falls through to the search for a free number.
    if (counter >= 0 && counter < kMaxIdNumber) return ++counter;
    std::vector<int> taken;
    for (const ComponentRecord& c : parts)
        if (kindCounterSlot(c.kind) == kindCounterSlot(kind)) taken.push_back(idNumber(c.id));
    std::sort(taken.begin(), taken.end());
    int n = 1;
    // Scans the sorted numbers for the first gap: taken 1, 2, 4 gives 3; a duplicate 1 leaves n at
    // 2; no parts at all gives 1.
    for (int t : taken)
        if (t == n)
            ++n;
        else if (t > n)
            break;
    return n;
}

void initComponentRecord(Kind kind, const OneBased<ComponentRecord>& components, int mode, int number, int x,
                         int y, ComponentRecord& record) {
    // Starts from a value-initialised record, so no field of the caller's earlier record survives.
    record = ComponentRecord{};
    record.kind = kind;
    record.id = (mode == kFactoryBoardMode ? boardIdBase(kind) : experimentIdBase(kind, true)) +
                std::to_string(number);
    record.x = x;
    record.y = y;
    record.label = nextLabelForKind(kind, components);
    record.labelFlag = isSingleByteText(record.label);
    // The kind table's defaults, field for field as the record stores them.
    const KindDefaults& d = kindRow(kind).defaults;
    record.state1 = d.state1;
    record.state2 = d.state2;
    record.d1 = d.d1;
    record.d2 = d.d2;
    record.d3 = d.d3;
    record.d4 = d.d4;
    record.d5 = d.d5;
    record.hiddenValues = d.hiddenValues;
    record.pictureNumber = mode == kFactoryBoardMode ? kindRow(kind).boardSymbol : d.picture;
    if (kind == Kind::Motor)
        resistanceOhms(record) = ratedVolts(record) * ratedVolts(record) / ratedWatts(record);
    if (kind == Kind::TestBench) {
        // The second clip is placed from the wire length, cut to whole centimetres, and the first
        // clip's position; the resistance uses the untruncated length.
        int length = static_cast<int>(wireLengthCm(record));
        secondClipX(record) = clipXFromLength(length, firstClipX(record));
        resistanceOhms(record) = metalWireResistance(static_cast<int>(benchMetal(record)),
                                                     wireLengthCm(record), wireDiameterMm(record));
    }
    if (kind == Kind::Multimeter) {
        // Probe tips rest below the meter, their handles pointing away from its body.
        record.redProbe = {x + 110, y + 320};
        record.blackProbe = {x + 30, y + 320};
    }
}
