/*
 * Turns a document into its text, record by record, then into GBK bytes and finally a sealed file.
 * buildText writes a header line, then one section per collection in a fixed order, with junctions
 * only for drawings, and closes with an end marker. TextBuilder remembers where each line ends and
 * which record it holds, so a failing byte offset from the GBK conversion can be traced back to a
 * record name. Fields joins one record's values and notes any non-finite double, which buildText
 * checks for components and reports as the first unstorable record. encodeDocumentText refuses on
 * that before converting, and encodeDocumentFile seals only text that encoded.
 */
#include "model/documentWriter.h"

#include "model/documentCrypto.h"
#include "text/gbk.h"

#include <cmath>

namespace {

// Builds the text line by line and remembers which record each line holds, for messages.
class TextBuilder {
  public:
    // Appends the text and a newline, then records the offset just past that newline as the line's
    // end, with the owner beside it. The two vectors stay the same length, one entry per line.
    // Header and section lines pass no owner, so their owner is empty.
    void line(std::string text, std::string owner = {}) {
        text_ += text;
        text_ += '\n';
        lineEnds_.push_back(text_.size());
        owners_.push_back(std::move(owner));
    }
    const std::string& text() const { return text_; }
    // The record of the line holding the given byte offset.
    const std::string& ownerAt(std::size_t offset) const {
        // Line ends only grow, so the first end greater than the offset marks the line holding it.
        // With lines ending at 10 and 25, offset 10 (the first byte of the second line) fails 10 <
        // 10, passes 10 < 25, and gives the second owner.
        for (std::size_t i = 0; i < lineEnds_.size(); ++i)
            if (offset < lineEnds_[i]) return owners_[i];
        // An offset at or past the last end falls back to the last line's owner. buildText always
        // writes the header and section lines, so the vectors are not empty when reached from
        // there.
        return owners_.back();
    }
    const std::vector<std::string>& owners() const { return owners_; }

  private:
    std::string text_;
    std::vector<std::size_t> lineEnds_;
    std::vector<std::string> owners_;
};

// Fields of one record, joined by the field separator.
class Fields {
  public:
    // Text values pass through escapeField before joining, while numbers go in as formatted.
    Fields& text(std::string_view t) { return raw(escapeField(t)); }
    Fields& number(int v) { return raw(formatInt(v)); }
    // A NaN or infinity is still written through formatDouble, but it clears finite_, which the
    // caller reads afterwards to refuse the record.
    Fields& number(double v) {
        if (!std::isfinite(v)) finite_ = false;
        return raw(formatDouble(v));
    }
    // Points become x,y pairs separated by ';': (1,2),(3,4) gives "1,2;3,4". An empty list gives
    // an empty field.
    Fields& points(const std::vector<Point>& points) {
        std::string s;
        for (const Point& p : points) {
            if (!s.empty()) s += ';';
            s += formatInt(p.x) + ',' + formatInt(p.y);
        }
        return raw(s);
    }
    // Ids are joined by commas: {3,7} gives "3,7".
    Fields& ids(const std::vector<int>& ids) {
        std::string s;
        for (int id : ids) {
            if (!s.empty()) s += ',';
            s += formatInt(id);
        }
        return raw(s);
    }
    Fields& texts(const std::vector<std::string>& texts) {
        std::string s;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (i > 0) s += kListSeparator;
            s += escapeField(texts[i]);
        }
        return raw(s);
    }
    std::string take() { return std::move(line_); }
    bool finite() const { return finite_; }

  private:
    // Puts the separator before every field but the first, so n fields carry n-1 separators.
    Fields& raw(std::string_view field) {
        if (!first_) line_ += kFieldSeparator;
        first_ = false;
        line_ += field;
        return *this;
    }
    std::string line_;
    bool first_ = true;
    bool finite_ = true;
};

// The call order here is the order of the record's fields in the text. Afterwards, finite reports
// whether every double among them was finite.
std::string componentLine(const ComponentRecord& c, bool& finite) {
    Fields f;
    f.text(c.id).text(c.label).number(c.labelFlag).text(kindText(c.kind));
    f.number(c.state1).number(c.state2).number(c.x).number(c.y);
    f.number(c.d1).number(c.d2).number(c.d3).number(c.d4).number(c.d5);
    f.number(c.hiddenValues).number(c.pictureNumber);
    f.number(c.redProbe.x).number(c.redProbe.y).number(c.blackProbe.x).number(c.blackProbe.y);
    finite = f.finite();
    return f.take();
}

std::string wireLine(const WireRecord& w) {
    return Fields().number(w.id).number(w.colour).text(w.start).text(w.end).points(w.points).take();
}

std::string junctionLine(const JunctionRecord& j) {
    return Fields()
        .number(j.point.col)
        .number(j.point.row)
        .number(j.dot)
        .ids(j.wiresStarting)
        .ids(j.wiresEnding)
        .texts(j.terminals)
        .take();
}

std::string annotationLine(const AnnotationRecord& a) {
    Fields f;
    f.number(a.x).number(a.y).number(a.width).number(a.height).number(a.padWidth).number(a.lineHeight);
    f.number(a.font.angle).number(a.font.bold).number(a.font.italic).number(a.font.strikeOut);
    f.number(a.font.underline).number(a.font.size).text(a.font.face);
    f.number(a.colour).text(a.text);
    return f.take();
}

std::string arrowLine(const ArrowRecord& a) {
    return Fields()
        .number(a.type)
        .number(a.colour)
        .number(a.blade)
        .number(a.shaft)
        .number(a.tailX)
        .number(a.tailY)
        .number(a.dx)
        .number(a.dy)
        .take();
}

// Builds record names such as 导线3 from a label and a 1-based index.
std::string numbered(std::string_view what, int n) {
    return std::string(what) + std::to_string(n);
}

// The whole text; `unstorable` names the first record whose numbers cannot be stored.
TextBuilder buildText(const Document& d, std::string& unstorable) {
    TextBuilder b;
    // The header holds the format name, the format version and the document kind, joined like any
    // record.
    b.line(std::string(kDocumentFormatName) + kFieldSeparator + formatInt(kDocumentFormatVersion) +
           kFieldSeparator + std::string(documentKindName(d.kind)));
    b.line("[components]");
    for (const ComponentRecord& c : d.components) {
        bool finite = true;
        std::string owner = "元件“" + c.id + "”";
        b.line(componentLine(c, finite), owner);
        // Only the first non-finite component is named. Later components still get their lines, so
        // the text stays whole.
        if (!finite && unstorable.empty()) unstorable = owner;
    }
    b.line("[wires]");
    for (int i = 1; i <= d.wires.count(); ++i)
        b.line(wireLine(d.wires.at(i)), numbered("导线", i));
    // Experiments get no junctions section at all, not an empty one.
    if (d.kind == DocumentKind::Drawing) {
        b.line("[junctions]");
        for (int i = 1; i <= d.junctions.count(); ++i)
            b.line(junctionLine(d.junctions.at(i)), numbered("连接点", i));
    }
    b.line("[annotations]");
    for (int i = 1; i <= d.annotations.count(); ++i)
        b.line(annotationLine(d.annotations.at(i)), numbered("注释", i));
    b.line("[arrows]");
    for (int i = 1; i <= d.arrows.count(); ++i)
        b.line(arrowLine(d.arrows.at(i)), numbered("箭头", i));
    b.line("[end]");
    return b;
}

} // namespace

// No number check here: a non-finite value is simply written as formatDouble renders it.
std::string writeDocumentText(const Document& document) {
    std::string unstorable;
    return buildText(document, unstorable).text();
}

EncodedDocument encodeDocumentText(const Document& document) {
    std::string unstorable;
    const TextBuilder b = buildText(document, unstorable);
    // Non-finite numbers are refused before the GBK conversion, so that message takes precedence
    // over any character problem.
    if (!unstorable.empty()) return {false, {}, unstorable + "的参数中有无效的数值，无法保存。"};
    TextConversion gbk = utf8ToGbk(b.text());
    if (!gbk.ok) {
        // The conversion reports a byte offset into the UTF-8 text, and ownerAt maps it to the
        // record on that line.
        const std::string& owner = b.ownerAt(gbk.errorOffset);
        return {false,
                {},
                "字符“" + gbk.errorCharacter + "”无法以GBK编码保存（在" + owner +
                    "中）。请删去或换掉这个字符后再保存。"};
    }
    return {true, std::move(gbk.text), {}};
}

EncodedDocument encodeDocumentFile(const Document& document, std::string_view password) {
    EncodedDocument encoded = encodeDocumentText(document);
    if (!encoded.ok) return encoded;
    // Sealing runs only on text that encoded, and its error is passed on unchanged.
    SealResult sealed = sealDocumentBytes(encoded.bytes, password);
    if (!sealed.ok) return {false, {}, sealed.error};
    return {true, std::move(sealed.bytes), {}};
}
