#pragma once
// Arithmetic of the drawing templates: expressions over the cell (x, y, w, h), the element's
// size (W, H, sx, sy), the members' sizes (Wi, Hi, ai, bi) and a row's own abbreviations,
// written as the templates are (·, −, max, max5, min, mid).
#include <string>
#include <string_view>
#include <vector>

enum class ExprOp {
    Number,
    Variable,
    MemberValue,
    Local,
    Add,
    Subtract,
    Multiply,
    Divide,
    Negate,
    Max,
    Max5,
    Min,
    Mid
};
enum class CellVariable { X, Y, W, H, ElementW, ElementH, Sx, Sy };
enum class MemberQuantity { Width, Height, PixelWidth, PixelHeight }; // Wi, Hi, ai, bi

struct ExprNode {
    ExprOp op = ExprOp::Number;
    double number = 0.0;
    int index = 0; // variable, member number (1-based) or local slot
    MemberQuantity quantity = MemberQuantity::Width;
    std::vector<int> args; // node indices
};

// One parsed expression; nodes are stored flat, the root last.
struct Expression {
    std::vector<ExprNode> nodes;
    bool empty() const { return nodes.empty(); }
    // Highest member number the expression reads (0 when none).
    int highestMember() const;
};

// What an expression is evaluated against.
struct ExprScope {
    double cell[8] = {};         // indexed by CellVariable
    std::vector<double> memberW; // 0-based
    std::vector<double> memberH;
    std::vector<double> locals;
};

double evaluate(const Expression& e, const ExprScope& scope);

// Parses one expression; locals names the row's abbreviations known so far (their slots are
// their positions). On failure returns false and says why in error.
bool parseExpression(std::string_view text, const std::vector<std::string>& locals, Expression& out,
                     std::string& error);
