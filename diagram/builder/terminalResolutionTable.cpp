// Which member of a block each of its terminals stands for, per kind marker and terminal mark.
#include "diagram/builder/resolveVirtualTerminal.h"

namespace {
using Form = ResolutionForm;
using Rule = ResolutionRule;
ResolutionRow row(std::string_view column, std::string_view kinds, Rule rule) {
    return {column, kinds, rule, std::nullopt};
}
// Rows whose answer depends on the block's first side: "左" takes the first rule, "右" the second.
ResolutionRow sided(std::string_view column, std::string_view kinds, Rule left, Rule right) {
    return {column, kinds, left, right};
}
} // namespace

const std::vector<ResolutionRow>& terminalResolutionRows() {
    static const std::vector<ResolutionRow> rows = {
        // The solver's series, parallel and bridge blocks: ∧ is the first member, ∨ the far end of the last.
        row("∧", "- | #", Rule{Form::Member, 1}),
        row("∨", "- | #", Rule{Form::FarLast, 1}),
        row("∧",
            "& @ α γ ε β ζ η ι θ κ μ ν λ ο π ξ τ σ ρ υ ! $ ^ ~ ё м о п р х ц ъ ь ю я ㄅ ˊ ㄦ ㄊ ㄐ ㄑ ㄘ ω ┴ "
            "┬ "
            "┵ ┭ ┶ ┮ ┷ ┯ ┸ ┰ ┹ ┱ ┺ ┲ ┻ ┳ ╄ ┼ ╅ ┽",
            Rule{Form::Member, 1}),
        row("∧", "а б в г д е н с т у ч ш щ ы ㄍ ㄔ ㄗ ㄧ ㄣ ㄇ ㄋ ㄒ ㄙ ㄩ ㄝ ㄥ φ ψ ☆ △ ◇ ≮ ∪ ≌",
            Rule{Form::Member, 2}),
        row("∧", "ж з и й к л ф э ㄉ ˇ ˋ ˙ ㄚ ㄞ ㄢ ㄆ ㄛ ㄕ ㄨ ㄜ ㄠ ㄈ ㄌ ㄏ └ ┕ ┍ ┖ ┗ ┏ ┘ ★ ▲ ◆ ∝ ≯ ∩ ∽",
            Rule{Form::Member, 3}),
        row("∧", "ㄓ ㄤ ∞", Rule{Form::Member, 4}),
        row("∧", "∵ ㄖ ㄡ ┌ ┎ ┐ ┙ ┑ ┛ ┓ ┤ ├ ┥ ┝ ┦ ┞ ┧ ┟ ┨ ┠ ┩ ┡ ┪ ┢ ┫ ┣", Rule{Form::CommonForm, 1}),
        sided("∧", "∴", Rule{Form::Member, 1}, Rule{Form::Swapped, 1}),
        // β names its ○-side element by the far end, which the fold's ∨ took over.
        row("∨", "β η ι θ κ м ㄊ", Rule{Form::Member, 2}),
        row("∨", "μ ν λ ο π ξ а ё н о п ь ㄍ ㄐ ㄑ ㄒ ω ┤ ┴ ┹", Rule{Form::Member, 3}),
        row("∨", "τ σ ρ υ в ж т э ю я ㄔ ㄗ ㄛ ㄕ ㄘ ㄩ └ ├ ┥ ┝ ┦ ┬ ┵ ┱ ┺", Rule{Form::Member, 4}),
        row("∨", "и ˇ ㄣ ㄨ ㄜ ㄤ ┍ ┞ ┧ ┟ ┨ ┠ ┩ ┭ ┶ ┮ ┷ ┲ ┻ ┳ ╄", Rule{Form::Member, 5}),
        row("∨", "ㄈ ┡ ┪ ┢ ┫ ┯ ┸ ┼ ╅", Rule{Form::Member, 6}),
        row("∨", "┣ ┰ ┽", Rule{Form::Member, 7}),
        row("∨", "ζ р ф х ъ ㄖ ㄡ", Rule{Form::FarMember, 2}),
        row("∨", "б г д е с у ц ч ш ы ㄅ ㄓ ˊ ㄦ ㄧ ㄇ ㄋ ㄙ ㄝ ㄥ φ ψ ┌ ┎ ☆ ≮", Rule{Form::FarMember, 3}),
        row("∨", "з й к л щ ㄉ ˋ ˙ ㄚ ㄞ ㄆ ㄠ ㄌ ㄏ ┕ ┖ ┗ ┏ ┘ △ ★ ◆ ∪ ∝ ≯", Rule{Form::FarMember, 4}),
        row("∨", "ㄢ ◇ ▲ ≌ ∩ ∞", Rule{Form::FarMember, 5}),
        row("∨", "∽", Rule{Form::FarMember, 6}),
        row("∨", "┐", Rule{Form::CommonForm, 3}),
        row("∨", "┙", Rule{Form::CommonForm, 4}),
        row("∨", "┑", Rule{Form::CommonForm, 5}),
        row("∨", "┛", Rule{Form::CommonForm, 6}),
        row("∨", "┓", Rule{Form::CommonForm, 7}),
        row("∨", "γ", Rule{Form::IdWithMark, 1, "◎"}),
        sided("∨", "α", Rule{Form::IdWithMark, 1, "○"}, Rule{Form::IdWithMark, 1, "●"}),
        sided("∨", "ε", Rule{Form::IdWithMark, 1, "●"}, Rule{Form::IdWithMark, 1, "○"}),
        sided("∨", "!", Rule{Form::MarkMade, 1, "◎", "●"}, Rule{Form::MarkMade, 1, "◎", "○"}),
        row("∨", "$",
            Rule{
                Form::MarkMade, 1, "○",
                "●"}), // A couple group turned two-terminal: ∧ and ∨ stand where the group's terminals stood.
        row("∧", "\\", Rule{Form::Member, 1}),
        row("∨", "\\", Rule{Form::Swapped, 1}),
        row("∧", "/", Rule{Form::CommonForm, 1}),
        sided("∨", "/", Rule{Form::Swapped, 1}, Rule{Form::Member, 1}),
        // Three-terminal blocks.
        row("◎", "≡ 〓 ┿ ┾ ╆ ╀ ╁ ╉ ╂", Rule{Form::CommonForm, 1}),
        row("○", "≡ 〓 ┿ ┾ ╆ ╀ ╁ ╉ ╂", Rule{Form::Member, 1}),
        row("●", "≡ 〓", Rule{Form::Swapped, 1}),
        row("●", "┿ ┾ ╆ ╀ ╁ ╉ ╂", Rule{Form::MarkMade, 1, "○", "●"}),
    };
    return rows;
}
