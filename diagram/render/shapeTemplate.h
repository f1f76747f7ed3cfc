#pragma once
// A drawing template of one kind marker, held as data: the rows of the template tables parsed
// into placements of members, lines, dots and guarded groups, with one branch per entry mark
// (or per stub-down/side layout), a branch being a list of items, the mirror of another
// branch (about the cell's vertical centre line) or its upside-down image.
#include "diagram/render/templateExpression.h"

#include <optional>
#include <string>
#include <vector>

enum class SideOption { None, Member, FlippedMember, Argument, Left };
enum class CompareOp { Less, Greater, LessOrEqual, GreaterOrEqual };

struct TemplatePlacement {
    int member = 1;   // 1-based
    bool far = false; // entered at its other terminal
    Expression x, y, w, h;
    SideOption side = SideOption::None;
    int sideIndex = 0; // for Member and FlippedMember: 1-based entry of the side list
    int stub = -1;     // -1: not passed; 0 or 1: passed as stubDown
};

struct TemplateCondition {
    Expression lhs, rhs;
    CompareOp op = CompareOp::Less;
};

enum class ItemKind { Place, HLine, VLine, Dot, Guard };

struct TemplateItem {
    ItemKind kind = ItemKind::HLine;
    TemplatePlacement place;     // Place
    Expression a, b, c;          // H(a, b, c), V(a, b, c), D(a, b)
    TemplateCondition condition; // Guard
    std::vector<TemplateItem> then, otherwise;
};

enum class BranchKind { Items, Mirror, FlipV };

struct TemplateBranch {
    std::string key; // "∧", "∨", or stubDown digit + side ("0左", "1右")
    BranchKind kind = BranchKind::Items;
    std::vector<TemplateItem> items;
    std::string source;     // Mirror of "∧" (or of "0左"); FlipV of the named layout
    std::vector<int> order; // Mirror: member numbers in the order of the recursive calls
};

struct ShapeTemplate {
    std::string marker;
    int members = 0;
    Expression width, height; // natural size in cell units
    std::vector<std::string> localNames;
    std::vector<Expression> locals;
    std::vector<TemplateItem> before; // drawn for every entry, before the branch
    std::vector<TemplateItem> after;  // drawn for every entry, after the branch
    std::vector<TemplateBranch> branches;
    bool byLayout = false; // branches chosen by stubDown and side instead of the entry mark
    int sides = 0;         // side list entries the template reads

    const TemplateBranch* branch(const std::string& key) const;
};

// Parses a table of rows; on failure returns false with the failing line in error.
bool parseTemplateRows(std::string_view rows, std::vector<ShapeTemplate>& out, std::string& error);
