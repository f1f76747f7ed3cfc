/*
 * Parses one text row of the pair-shape table into a PairCase. splitColumns cuts the row at
 * unescaped bars. Each column is read by a fresh ColumnReader, a cursor that consumes literals
 * with leading spaces skipped. Conditions descend from condition through conjunction and atom to
 * textSlot and operand, reducing every named text to a slot number. Sizes are read by sum and
 * term, which emit postfix code in the order evaluatePairSize runs it. The first error is kept
 * with some following text, and parsePairCase prefixes it with the column's name.
 */
#include "diagram/pairs/pairCaseParser.h"

#include "diagram/pairs/pairSignature.h"
#include "text/gbk.h"

#include <charconv>

namespace {

constexpr int kSideA = 0, kSideB = 1;

// A text of the row before it is reduced to a slot: an element, a terminal, a hanging element's
// near or far end, or (as a tee argument) any of these.
struct Operand {
    // Element is plain A or B; Terminal is A or B with a mark; Attached is eA or eB with a mark,
    // optionally preceded by ~.
    enum Kind { Element, Terminal, Attached } kind = Element;
    int side = kSideA;
    int mark = 0;
    bool far = false;
};

class ColumnReader {
  public:
    explicit ColumnReader(std::string_view text) : text_(text) {}

    bool atEnd() {
        skipSpace();
        return text_.empty();
    }
    // Nothing is consumed unless the whole literal matches.
    bool take(std::string_view literal) {
        skipSpace();
        if (text_.substr(0, literal.size()) != literal) return false;
        text_.remove_prefix(literal.size());
        return true;
    }
    bool expect(std::string_view literal) {
        // On a mismatch an error is recorded and false is returned, so callers can chain calls
        // with &&.
        return take(literal) || fail("expected \"" + std::string(literal) + "\"");
    }
    bool fail(const std::string& why) {
        // Only the first failure is kept, so callers that fail while unwinding do not overwrite
        // the real cause.
        if (error_.empty()) error_ = why + " at \"" + std::string(text_.substr(0, 40)) + "\"";
        return false;
    }
    const std::string& error() const { return error_; }

    // "○", "●" or "◎" as a mark index, else -1 (nothing taken).
    int takeMark() {
        // No space is skipped here, so a mark must follow its letter directly. "A ○" reads as
        // element A followed by stray text.
        for (int mark = 0; mark < kPairMarkCount; ++mark)
            if (text_.substr(0, pairMarkText(mark).size()) == pairMarkText(mark)) {
                text_.remove_prefix(pairMarkText(mark).size());
                return mark;
            }
        return -1;
    }

    bool operand(Operand& out) {
        out = Operand{};
        out.far = take("~");
        if (take("eA"))
            out.side = kSideA, out.kind = Operand::Attached;
        else if (take("eB"))
            out.side = kSideB, out.kind = Operand::Attached;
        else if (take("A"))
            out.side = kSideA, out.kind = Operand::Terminal;
        else if (take("B"))
            out.side = kSideB, out.kind = Operand::Terminal;
        else
            return fail("expected a text");
        out.mark = takeMark();
        // Only plain A or B may lack a mark, which makes them element ids. eA without a mark, or ~
        // without a mark, fails.
        if (out.mark < 0) {
            if (out.kind != Operand::Terminal || out.far) return fail("expected a mark");
            out.kind = Operand::Element;
        }
        // ~ is accepted only before eA or eB.
        if (out.far && out.kind != Operand::Attached) return fail("~ of a terminal");
        return true;
    }

    // A text of the row as a slot; an element id only where `allowElement`.
    bool textSlot(std::uint8_t& slot, bool allowElement = false) {
        using namespace pairSlot;
        skipSpace();
        // "~tee(" is tried first, because "tee(" alone would not match its leading ~.
        const bool farTee = take("~tee(");
        if (farTee || take("tee(")) {
            Operand p, q;
            if (!operand(p) || !expect(",") || !operand(q) || !expect(")")) return false;
            if (p.side == q.side) return fail("tee of one element");
            // The operands are put in A, B order, so "tee(B○,A●)" gives the same slot as
            // "tee(A●,B○)".
            if (p.side == kSideB) std::swap(p, q);
            // A tee argument is either a terminal without ~ or a hanging end with ~. Element ids
            // and plain eA or eB are rejected.
            if (p.kind == Operand::Element || q.kind == Operand::Element ||
                p.far != (p.kind == Operand::Attached) || q.far != (q.kind == Operand::Attached))
                return fail("tee takes terminals and far ends");
            // With family 0, marks 1 and 2 give slot 20 + 5 = 25, or 56 + 5 = 61 for ~tee.
            const int family = (p.far ? kTeeFarA : 0) | (q.far ? kTeeFarB : 0);
            slot = static_cast<std::uint8_t>((farTee ? kFarTee : kTee) + family * 9 + p.mark * 3 + q.mark);
            return true;
        }
        Operand o;
        if (!operand(o)) return false;
        switch (o.kind) {
        case Operand::Element:
            // Element ids are accepted only where allowElement is set, which here means W( ) and
            // H( ).
            if (!allowElement) return fail("element id where a text is needed");
            slot = static_cast<std::uint8_t>(o.side == kSideA ? kElementA : kElementB);
            break;
        case Operand::Terminal:
            slot = static_cast<std::uint8_t>(kTerminal + o.side * 3 + o.mark);
            break;
        case Operand::Attached:
            slot = static_cast<std::uint8_t>((o.far ? kFarAttached : kAttached) + o.side * 3 + o.mark);
            break;
        }
        return true;
    }

    bool textList(std::vector<std::uint8_t>& out) {
        do {
            std::uint8_t slot = 0;
            if (!textSlot(slot)) return false;
            out.push_back(slot);
        } while (take(","));
        // A list must take up the whole column.
        return atEnd() || fail("unexpected text");
    }

    bool atom(PairAtom& out) {
        out = PairAtom{};
        // "!" is read before the flag name. The checks below allow it only on wire.
        out.negated = take("!");
        PairAtom::Kind kind;
        if (take("meet("))
            kind = PairAtom::Meet;
        else if (take("wire("))
            kind = PairAtom::Wire;
        else if (take("mf("))
            kind = PairAtom::FarMeetBoth;
        else if (take("lk("))
            kind = PairAtom::FarMeetB; // settled below by which side hangs
        else if (out.negated)
            return fail("only flags can be negated");
        else
            return comparison(out);
        if (out.negated && kind != PairAtom::Wire) return fail("only wire is negated");
        Operand p, q;
        if (!operand(p) || !expect(",") || !operand(q) || !expect(")")) return false;
        // A flag relates a plain or hanging terminal of A to one of B, with no ~ and no element
        // id.
        if (p.side == q.side || p.far || q.far || p.kind == Operand::Element || q.kind == Operand::Element)
            return fail("a flag relates a text of A to a text of B");
        if (p.side == kSideB) std::swap(p, q);
        const bool aHangs = p.kind == Operand::Attached, bHangs = q.kind == Operand::Attached;
        bool fits = false;
        if (kind == PairAtom::Meet || kind == PairAtom::Wire)
            fits = !aHangs && !bHangs;
        else if (kind == PairAtom::FarMeetBoth)
            fits = aHangs && bHangs;
        else if (aHangs != bHangs)
            fits = true, kind = aHangs ? PairAtom::FarMeetA : PairAtom::FarMeetB;
        if (!fits) return fail("flag arguments do not fit");
        out.kind = kind;
        out.first = static_cast<std::uint8_t>(p.mark);
        out.second = static_cast<std::uint8_t>(q.mark);
        return true;
    }

    bool comparison(PairAtom& out) {
        if (!textSlot(out.first)) return false;
        // NotEmpty is written as ≠"" directly after the text.
        if (take("≠\"\"")) {
            out.kind = PairAtom::NotEmpty;
            return true;
        }
        out.kind = PairAtom::Equal;
        return expect("=") && textSlot(out.second);
    }

    bool conjunction(PairConjunction& out) {
        do {
            PairAtom a;
            if (!atom(a)) return false;
            out.push_back(a);
        } while (take("&"));
        return true;
    }

    bool condition(std::vector<PairConjunction>& out) {
        do {
            out.emplace_back();
            if (!conjunction(out.back())) return false;
        } while (take("\\|"));
        return atEnd() || fail("unexpected text");
    }

    bool sideText(std::string& out) {
        if (take("左"))
            out = "左";
        else if (take("右"))
            out = "右";
        else
            return fail("expected 左 or 右");
        return true;
    }

    bool sides(std::vector<PairSideChoice>& out) {
        do {
            PairSideChoice choice;
            if (!sideText(choice.sides[0]) || !expect(",") || !sideText(choice.sides[1])) return false;
            // "if" introduces an optional guard. A choice without one always holds.
            if (take("if") && !conjunction(choice.guard)) return false;
            out.push_back(std::move(choice));
        } while (take(";"));
        return atEnd() || fail("unexpected text");
    }

    bool size(PairSizeCode& out) { return sum(out) && (atEnd() || fail("unexpected text")); }

    bool sum(PairSizeCode& out) {
        // Terms are folded left to right: "1 + W(A) + 2" gives Constant 1, Width A, Add, Constant
        // 2, Add.
        if (!term(out)) return false;
        while (take("+")) {
            if (!term(out)) return false;
            out.push_back({PairSizeOp::Add, 0, 0, 0.0});
        }
        return true;
    }

    bool term(PairSizeCode& out) {
        if (take("max(")) {
            int count = 0;
            do {
                if (!sum(out)) return false;
                ++count;
            } while (take(","));
            // Two to five operands, the most that maxOfFive takes.
            if (count < 2 || count > 5) return fail("max takes two to five values");
            out.push_back({PairSizeOp::Max, 0, static_cast<std::uint8_t>(count), 0.0});
            return expect(")");
        }
        if (take("(")) return sum(out) && expect(")");
        const bool width = take("W(");
        if (width || take("H(")) {
            std::uint8_t slot = 0;
            if (!textSlot(slot, true) || !expect(")")) return false;
            out.push_back({width ? PairSizeOp::Width : PairSizeOp::Height, slot, 0, 0.0});
            return true;
        }
        skipSpace();
        double value = 0.0;
        // Constants are read with from_chars, so "0.25" is taken whole and the cursor moves past
        // it.
        auto [end, ec] = std::from_chars(text_.data(), text_.data() + text_.size(), value);
        if (ec != std::errc() || end == text_.data()) return fail("expected a size term");
        text_.remove_prefix(static_cast<std::size_t>(end - text_.data()));
        out.push_back({PairSizeOp::Constant, 0, 0, value});
        return true;
    }

    bool renames(std::vector<PairRename>& out) {
        static constexpr std::string_view kNewMarks[] = {"∧", "∨", "○", "●", "◎"};
        do {
            PairRename rename;
            if (!textSlot(rename.slot) || !expect("→N")) return false;
            // Each of the five marks is tried after "→N". A rename with none of them fails below.
            for (auto mark : kNewMarks)
                if (take(mark)) rename.mark = mark;
            if (rename.mark.empty()) return fail("expected a terminal mark of the new element");
            out.push_back(std::move(rename));
        } while (take(","));
        return atEnd() || fail("unexpected text");
    }

  private:
    // Only the space character is skipped.
    void skipSpace() {
        while (!text_.empty() && text_.front() == ' ')
            text_.remove_prefix(1);
    }

    std::string_view text_;
    std::string error_;
};

// The row's columns: split at "|" except where it is escaped as "\|".
std::vector<std::string_view> splitColumns(std::string_view row) {
    std::vector<std::string_view> columns;
    std::size_t start = 0;
    // A bar right after a backslash does not split the row. The backslash stays in the column
    // text.
    for (std::size_t k = 0; k < row.size(); ++k)
        if (row[k] == '|' && (k == 0 || row[k - 1] != '\\')) {
            columns.push_back(row.substr(start, k - start));
            start = k + 1;
        }
    columns.push_back(row.substr(start));
    return columns;
}

} // namespace

std::optional<PairCase> parsePairCase(std::string_view rowText, std::string& error) {
    static constexpr const char* kColumnNames[] = {"number", "marker", "condition", "members", "sides",
                                                   "width",  "height", "renames",   "deleted"};
    auto columns = splitColumns(rowText);
    // The leading and trailing bars leave empty first and last pieces, so nine columns make 11
    // pieces.
    if (columns.size() != 11 || !columns.front().empty() || !columns.back().empty()) {
        error = "a row has nine columns between bars";
        return std::nullopt;
    }
    PairCase row;
    for (int c = 0; c < 9; ++c) {
        // Column c of the table is piece c + 1, past the empty leading piece.
        const std::string_view text = columns[static_cast<std::size_t>(c + 1)];
        ColumnReader reader(text);
        bool ok = true;
        switch (c) {
        case 0: {
            std::string_view digits = text;
            while (!digits.empty() && digits.front() == ' ')
                digits.remove_prefix(1);
            while (!digits.empty() && digits.back() == ' ')
                digits.remove_suffix(1);
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), row.number);
            // The trimmed text must be a whole positive number.
            ok = ec == std::errc() && end == digits.data() + digits.size() && row.number > 0;
            if (!ok) reader.fail("expected a row number");
            break;
        }
        case 1: {
            std::string_view marker = text;
            while (!marker.empty() && marker.front() == ' ')
                marker.remove_prefix(1);
            while (!marker.empty() && marker.back() == ' ')
                marker.remove_suffix(1);
            // The marker must be exactly one character and not ASCII.
            ok = utf8Characters(marker).size() == 1 && !isAsciiText(marker);
            if (ok)
                row.marker = marker;
            else
                reader.fail("a marker is one double-byte character");
            break;
        }
        case 2:
            ok = reader.condition(row.alternatives);
            break;
        case 3:
            ok = reader.textList(row.members);
            break;
        case 4:
            ok = reader.sides(row.sides);
            break;
        case 5:
            ok = reader.size(row.width);
            break;
        case 6:
            ok = reader.size(row.height);
            break;
        case 7:
            ok = reader.renames(row.renames);
            break;
        case 8:
            ok = reader.textList(row.deleted);
            break;
        }
        if (!ok) {
            // The number and marker checks also call reader.fail, so reader.error() has a message
            // for every column.
            error = std::string(kColumnNames[c]) + ": " + reader.error();
            return std::nullopt;
        }
    }
    return row;
}
