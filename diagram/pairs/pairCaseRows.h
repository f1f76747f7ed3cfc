#pragma once
// The pair-shape case table as text, one row per case in test order; pairCaseTable() reads it.

inline constexpr int kPairCaseRowCount = 561;
extern const char* const kPairCaseRows[kPairCaseRowCount];
