#include "model/kinds.h"

bool isBoardKind(Kind kind) {
    return kindRow(kind).boardSymbol != 0;
}

int kindCounterSlot(Kind kind) {
    return kindRow(kind).counterSlot;
}

std::string experimentIdBase(Kind kind, bool idealMeter) {
    const KindRow& row = kindRow(kind);
    return (idealMeter && row.meter != MeterFamily::None ? "理想" : "") + std::string(row.idBase);
}

std::string boardIdBase(Kind kind) {
    return experimentIdBase(kind, true);
}

bool isSingletonKind(Kind kind) {
    return kindRow(kind).oneOnly;
}

bool isAmmeterKind(Kind kind) {
    return kindRow(kind).meter == MeterFamily::Current;
}
bool isVoltmeterKind(Kind kind) {
    return kindRow(kind).meter == MeterFamily::Voltage;
}
bool isMeterKind(Kind kind) {
    return kindRow(kind).meter != MeterFamily::None;
}

int idNumber(std::string_view id) {
    std::size_t end = id.size(), start = end;
    while (start > 0 && id[start - 1] >= '0' && id[start - 1] <= '9') --start;
    if (start == end || end - start > 9) return 0;
    int n = 0;
    for (std::size_t i = start; i < end; ++i) n = n * 10 + (id[i] - '0');
    return n;
}

std::string idBase(std::string_view id) {
    std::size_t start = id.size();
    while (start > 0 && id[start - 1] >= '0' && id[start - 1] <= '9') --start;
    return std::string(id.substr(0, start));
}
