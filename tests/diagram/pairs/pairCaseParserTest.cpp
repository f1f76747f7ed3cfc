// A row the reader cannot take is refused with the column and the place that stopped it, never
// read half-way.
#include "diagram/pairs/pairCaseParser.h"

#include <gtest/gtest.h>

namespace {

TEST(PairCaseParser, RefusesMalformedRowsNamingTheColumn) {
    // Each broken row below is this row with one piece replaced, so it must parse first for a
    // refusal to be blamed on the replacement.
    const std::string good =
        "| 2 | θ | wire(A◎,B◎) & wire(A●,B●) | A○, B○ | 左, 右 | W(A) + W(B) | max(H(A), H(B)) + 0.125 | "
        "A○→N∧, B○→N∨ | A◎, B◎, A●, B● |";
    std::string error;
    ASSERT_TRUE(parsePairCase(good, error)) << error;

    // from is replaced at its first occurrence by to; column is text the error message must
    // contain.
    const struct {
        const char* what;
        std::string from, to;
        const char* column;
    } broken[] = {
        {"a column missing", " A○, B○ |", "", "nine columns"},
        {"a Latin letter for a marker", "| θ |", "| o |", "marker"},
        {"two characters for a marker", "| θ |", "| θθ |", "marker"},
        {"a flag between two texts of one element", "wire(A●,B●)", "wire(A●,A○)", "condition"},
        {"a negated meeting", "wire(A●,B●)", "!meet(A●,B●)", "condition"},
        {"a far end of a terminal", "A○, B○ |", "~A○, B○ |", "members"},
        {"an element id among the members", "A○, B○ |", "A, B○ |", "members"},
        {"a side that is neither 左 nor 右", "左, 右", "左, 上", "sides"},
        {"a max of one value", "max(H(A), H(B))", "max(H(A))", "height"},
        {"a dangling sum", "W(A) + W(B) |", "W(A) + |", "width"},
        {"a junction text on one element only", "W(A) + W(B) |", "W(A) + W(tee(A○,A●)) |", "width"},
        {"a rename to no terminal of the new element", "B○→N∨", "B○→N", "renames"},
        {"text after the last deletion", "A●, B● |", "A●, B● x |", "deleted"},
    };
    for (const auto& b : broken) {
        SCOPED_TRACE(b.what);
        std::string row = good;
        const auto at = row.find(b.from);
        // Fails the case rather than testing an unchanged row if an edit to the good row removes
        // from.
        ASSERT_NE(at, std::string::npos);
        row.replace(at, b.from.size(), b.to);
        EXPECT_FALSE(parsePairCase(row, error));
        // error is reused across cases, so only a substring naming the column is required.
        EXPECT_NE(error.find(b.column), std::string::npos) << error;
    }
}

} // namespace
