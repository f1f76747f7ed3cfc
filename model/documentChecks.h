#pragma once
// What the checks of a document share: where each record stands in the text, the parts by id,
// and the reading of terminal texts.
#include "model/documentFormat.h"
#include "model/documentValidation.h"
#include "model/terminalMarks.h"

#include <map>
#include <string>
#include <string_view>

// The 1-based line of each record, as the writer lays the text out: the header, then every
// section's name followed by its records.
class RecordLines {
  public:
    explicit RecordLines(const Document& d);
    int component(int i) const { return components_ + i; }
    int wire(int i) const { return wires_ + i; }
    int junction(int i) const { return junctions_ + i; }
    int annotation(int i) const { return annotations_ + i; }
    int arrow(int i) const { return arrows_ + i; }

  private:
    int components_, wires_, junctions_, annotations_, arrows_; // the lines of the section names
};

using KindOfId = std::map<std::string, Kind, std::less<>>;

std::string inQuotes(std::string_view s);
// "" when the text names a terminal a part offers there: the part's id followed by one of its
// kind's marks (model/terminalMarks.h). Else what is wrong with it.
std::string terminalProblem(std::string_view terminal, const KindOfId& kindOfId, TerminalPlace place);

// The drawing's own rules, after the parts were checked as every document's are: each part's
// symbol (checked where its line comes), then the wires and the junctions.
std::string drawingPartProblem(const ComponentRecord& c);
DocumentProblem drawingWiresProblem(const Document& d, const RecordLines& lines);
DocumentProblem junctionsProblem(const Document& d, const RecordLines& lines, const KindOfId& kindOfId);
