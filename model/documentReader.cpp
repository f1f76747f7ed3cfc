/*
 * Turns document file bytes into a fresh Document in three layers. decodeDocumentFile opens the
 * seal. decodeDocumentText converts GBK to UTF-8, parses, checks the kind and validates.
 * parseDocumentText checks syntax only, walking the lines once: the three-field header, then every
 * section header in the fixed order of kSectionHeaders. Each run of record lines goes to a
 * per-record reader built on FieldReader. A record whose component kind is unknown does not stop
 * parsing; it is reported only once the rest of the text has parsed.
 */
#include "model/documentReader.h"

#include "model/documentCrypto.h"
#include "model/documentValidation.h"
#include "text/gbk.h"

#include <algorithm>
#include <array>

namespace {

// Reads the fields of one record in order; any field that does not read marks the record bad.
class FieldReader {
  public:
    // ok_ starts true only when the line splits into exactly the expected number of fields. With
    // the wrong count, every read returns its fallback.
    FieldReader(std::string_view line, std::size_t expected) : fields_(splitOn(line, kFieldSeparator)) {
        ok_ = fields_.size() == expected;
    }
    bool ok() const { return ok_; }

    int integer() {
        auto v = parseInt(next());
        return take(v, 0);
    }
    double real() {
        auto v = parseDouble(next());
        return take(v, 0.0);
    }
    std::string text() {
        auto v = unescapeField(next());
        return take(v, std::string());
    }
    // An empty field is an empty list. Otherwise each ';'-separated pair must be two integers
    // joined by ',': "3,4;5,6" gives (3,4),(5,6), while "3,4;" ends in an empty pair and marks the
    // record bad.
    std::vector<Point> points() {
        std::vector<Point> out;
        const std::string_view field = next();
        if (field.empty()) return out;
        for (std::string_view pair : splitOn(field, ';')) {
            const auto xy = splitOn(pair, ',');
            const auto x = xy.size() == 2 ? parseInt(xy[0]) : std::nullopt;
            const auto y = xy.size() == 2 ? parseInt(xy[1]) : std::nullopt;
            if (!x || !y)
                ok_ = false;
            else
                out.push_back({*x, *y});
        }
        return out;
    }
    // A bad item is stored as 0 and marks the record bad, so the record is refused anyway.
    std::vector<int> ids() {
        std::vector<int> out;
        const std::string_view field = next();
        if (field.empty()) return out;
        for (std::string_view item : splitOn(field, ','))
            out.push_back(take(parseInt(item), 0));
        return out;
    }
    // Items are split on RS and unescaped one by one; a bad item marks the record bad.
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        const std::string_view field = next();
        if (field.empty()) return out;
        for (std::string_view item : splitOn(field, kListSeparator))
            out.push_back(take(unescapeField(item), std::string()));
        return out;
    }

  private:
    // Once the record is bad, no further field is consumed and an empty view comes back. ok_ never
    // becomes true again, so one failure spoils the whole record.
    std::string_view next() {
        return ok_ && index_ < fields_.size() ? fields_[index_++] : std::string_view();
    }
    // Every parse result passes through here, so a failed one both clears ok_ and yields a
    // harmless fallback value.
    template <class T> T take(std::optional<T> v, T fallback) {
        if (!v) {
            ok_ = false;
            return fallback;
        }
        return std::move(*v);
    }
    std::vector<std::string_view> fields_;
    std::size_t index_ = 0;
    bool ok_ = false;
};

// A kind text this program does not know leaves the record unread and names it and its line in
// `unknownKind` (the first such record only), to refuse the document once its syntax is known to
// be sound.
bool readComponent(std::string_view line, std::size_t lineIndex, ComponentRecord& c,
                   std::string& unknownKind) {
    // Nineteen fields in this order. The kind is read as text and resolved only after every field
    // has read.
    FieldReader r(line, 19);
    c.id = r.text();
    c.label = r.text();
    c.labelFlag = r.integer();
    const std::string kind = r.text();
    c.state1 = r.integer();
    c.state2 = r.integer();
    c.x = r.integer();
    c.y = r.integer();
    c.d1 = r.real();
    c.d2 = r.real();
    c.d3 = r.real();
    c.d4 = r.real();
    c.d5 = r.real();
    c.hiddenValues = r.integer();
    c.pictureNumber = r.integer();
    c.redProbe.x = r.integer();
    c.redProbe.y = r.integer();
    c.blackProbe.x = r.integer();
    c.blackProbe.y = r.integer();
    // Syntax is checked before the kind, so a malformed line is reported as malformed even when
    // its kind is also unknown.
    if (!r.ok()) return false;
    // An unknown kind keeps the record, with the kind it was constructed with, and reading goes
    // on. Only the first message is kept, with lineIndex+1 as the one-based line.
    if (auto known = parseKind(kind))
        c.kind = *known;
    else if (unknownKind.empty())
        unknownKind = "文件内容有误（第" + std::to_string(lineIndex + 1) + "行：元件“" + c.id + "”的类型“" +
                      kind + "”无法识别）。";
    return true;
}

// Five fields: id, colour, the two terminal texts, then the point list.
bool readWire(std::string_view line, WireRecord& w) {
    FieldReader r(line, 5);
    w.id = r.integer();
    w.colour = r.integer();
    w.start = r.text();
    w.end = r.text();
    w.points = r.points();
    return r.ok();
}

// Six fields: column, row, dot flag, starting and ending wire ids, terminal texts.
bool readJunction(std::string_view line, JunctionRecord& j) {
    FieldReader r(line, 6);
    j.point.col = r.integer();
    j.point.row = r.integer();
    j.dot = r.integer();
    j.wiresStarting = r.ids();
    j.wiresEnding = r.ids();
    j.terminals = r.texts();
    return r.ok();
}

// Fifteen fields: place and size, pad width, line height, the six font numbers, face, colour and
// text.
bool readAnnotation(std::string_view line, AnnotationRecord& a) {
    FieldReader r(line, 15);
    a.x = r.integer();
    a.y = r.integer();
    a.width = r.integer();
    a.height = r.integer();
    a.padWidth = r.integer();
    a.lineHeight = r.integer();
    a.font.angle = r.integer();
    a.font.bold = r.integer();
    a.font.italic = r.integer();
    a.font.strikeOut = r.integer();
    a.font.underline = r.integer();
    a.font.size = r.integer();
    a.font.face = r.text();
    a.colour = r.integer();
    a.text = r.text();
    return r.ok();
}

// Eight fields: type, colour, blade, shaft, tail point, then the head's offset from the tail.
bool readArrow(std::string_view line, ArrowRecord& a) {
    FieldReader r(line, 8);
    a.type = r.integer();
    a.colour = r.integer();
    a.blade = r.integer();
    a.shaft = r.integer();
    a.tailX = r.integer();
    a.tailY = r.integer();
    a.dx = r.integer();
    a.dy = r.integer();
    return r.ok();
}

DocumentResult failure(std::string message) {
    return {false, {}, std::move(message)};
}

DocumentResult lineFailure(std::size_t lineIndex, std::string_view what) {
    return failure("文件内容有误（第" + std::to_string(lineIndex + 1) + "行：" + std::string(what) + "）。");
}

// Sections must appear in exactly this order; parseDocumentText skips "[junctions]" for
// experiments.
constexpr std::array<std::string_view, 6> kSectionHeaders = {"[components]",  "[wires]",  "[junctions]",
                                                             "[annotations]", "[arrows]", "[end]"};

// A record line never equals a header: it has more than one field.
bool isSectionHeader(std::string_view line) {
    return std::find(kSectionHeaders.begin(), kSectionHeaders.end(), line) != kSectionHeaders.end();
}

// Reads the records of one section into a collection, up to the next header.
template <class Record, class Reader>
bool readSection(const std::vector<std::string_view>& lines, std::size_t& at, OneBased<Record>& into,
                 Reader read) {
    // Stops at the next header or at the end of the lines, leaving at on that line. A bad record
    // returns false with at still on it, so the caller names that line.
    for (; at < lines.size() && !isSectionHeader(lines[at]); ++at) {
        Record record;
        if (!read(lines[at], record)) return false;
        into.append(std::move(record));
    }
    return true;
}

} // namespace

DocumentResult parseDocumentText(std::string_view text) {
    // splitOn always gives at least one part, so front() exists even for empty text.
    const std::vector<std::string_view> lines = splitOn(text, '\n');
    const auto header = splitOn(lines.front(), kFieldSeparator);
    if (header.size() != 3 || header[0] != kDocumentFormatName)
        return failure("这不是本程序的实验文件或手绘文件。");
    const auto version = parseInt(header[1]);
    if (!version || *version < 1) return lineFailure(0, "版本号无效");
    if (*version > kDocumentFormatVersion) return failure("文件由较新版本的程序保存，本程序无法读取。");

    DocumentResult result;
    Document& d = result.document;
    if (header[2] == documentKindName(DocumentKind::Experiment))
        d.kind = DocumentKind::Experiment;
    else if (header[2] == documentKindName(DocumentKind::Drawing))
        d.kind = DocumentKind::Drawing;
    else
        return lineFailure(0, "文档类型无法识别");

    const bool drawing = d.kind == DocumentKind::Drawing;
    std::string unknownKind;
    std::size_t at = 1;
    // at is captured by reference, so each record is reported with the line the section loop is
    // on.
    auto readKnownComponent = [&](std::string_view line, ComponentRecord& c) {
        return readComponent(line, at, c, unknownKind); // `at` is the line being read
    };
    for (std::string_view name : kSectionHeaders) {
        if (name == "[junctions]" && !drawing) continue;
        // A missing or misplaced section header is reported at the line where it was expected.
        if (at >= lines.size() || lines[at] != name)
            return lineFailure(at, "缺少“" + std::string(name) + "”");
        ++at;
        bool ok = true;
        if (name == "[components]")
            ok = readSection(lines, at, d.components, readKnownComponent);
        else if (name == "[wires]")
            ok = readSection(lines, at, d.wires, readWire);
        else if (name == "[junctions]")
            ok = readSection(lines, at, d.junctions, readJunction);
        else if (name == "[annotations]")
            ok = readSection(lines, at, d.annotations, readAnnotation);
        else if (name == "[arrows]")
            ok = readSection(lines, at, d.arrows, readArrow);
        // at still points at the record that failed.
        if (!ok) return lineFailure(at, "记录的格式不对");
    }
    // The text ends with the line break after "[end]".
    if (at != lines.size() - 1 || !lines.back().empty()) return lineFailure(at, "结尾有多余的内容");
    // Reported only now, so a text with both an unknown kind and a syntax fault shows the syntax
    // fault.
    if (!unknownKind.empty()) return failure(unknownKind);
    result.ok = true;
    return result;
}

// The parser works on UTF-8, so the GBK text is converted first. A kind mismatch tells the user
// where that kind of file opens. Validation runs last, on a document already known to be of the
// right kind.
DocumentResult decodeDocumentText(std::string_view gbk, DocumentKind expected) {
    const TextConversion utf8 = gbkToUtf8(gbk);
    if (!utf8.ok) return failure("文件内容有误：其中有无效的GBK字符。");
    DocumentResult parsed = parseDocumentText(utf8.text);
    if (!parsed.ok) return parsed;
    if (parsed.document.kind != expected) {
        return failure(expected == DocumentKind::Experiment
                           ? "这是手绘文件（.aip），请在电路图手绘板中打开。"
                           : "这是实验文件（.aie），请用“打开实验文件”打开。");
    }
    const std::string problem = validateDocument(parsed.document);
    if (!problem.empty()) return failure(problem);
    return parsed;
}

DocumentResult decodeDocumentFile(std::string_view file, DocumentKind expected, std::string_view password) {
    SealResult opened = openSealedDocument(file, password);
    // The seal's own message (changed file, wrong password, another program's file) is passed
    // through unchanged.
    if (!opened.ok) return failure(opened.error);
    return decodeDocumentText(opened.bytes, expected);
}
