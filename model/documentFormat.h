#pragma once
// The document text of experiment (.aie) and drawing (.aip) files, before encryption:
//
//   VARISTELL-DOCUMENT<US>1<US>experiment          header: format name, version, document kind
//   [components]                                   one record per line, fields joined by US (0x1F)
//   [wires]
//   [junctions]                                    drawings only
//   [annotations]
//   [arrows]
//   [end]
//
// Texts are escaped ("\\", "\r", "\n", "\xHH" for other control bytes) so a field never holds a
// separator or a line break. Integers and doubles are written in their shortest exact form.
// Lists inside a field: points "x,y;x,y", wire ids "1,2,3", terminal texts joined by RS (0x1E).
// In memory the text is UTF-8; on disk it is GBK.
#include "model/collection.h"
#include "model/records.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class DocumentKind { Experiment = 1, Drawing = 2 };

// What a document file holds: the records of the experiment or of the drawing board.
struct Document {
    DocumentKind kind = DocumentKind::Experiment;
    OneBased<ComponentRecord> components; // readings are not stored
    OneBased<WireRecord> wires;
    OneBased<JunctionRecord> junctions; // drawings only
    OneBased<AnnotationRecord> annotations;
    OneBased<ArrowRecord> arrows;
    friend bool operator==(const Document&, const Document&) = default;
};

inline constexpr std::string_view kDocumentFormatName = "VARISTELL-DOCUMENT";
inline constexpr int kDocumentFormatVersion = 1;
inline constexpr char kFieldSeparator = '\x1F';
inline constexpr char kListSeparator = '\x1E';

std::string_view documentKindName(DocumentKind kind); // "experiment", "drawing"
// The file extension of the kind, with its dot: ".aie", ".aip".
std::string_view documentExtension(DocumentKind kind);

// Field codec shared by the writer and the reader.
std::string escapeField(std::string_view text);
std::optional<std::string> unescapeField(std::string_view field);
std::string formatInt(int value);
std::string formatDouble(double value); // shortest text that reads back to the same double
std::optional<int> parseInt(std::string_view field);
std::optional<double> parseDouble(std::string_view field); // finite values only
std::vector<std::string_view> splitOn(std::string_view text, char separator);
