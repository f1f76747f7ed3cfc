/*
 * Runs a save-and-reopen round trip over the live model and returns, as text, the first stage that
 * fails.
 */
#include "support/documentReopen.h"

#include "model/documentModel.h"
#include "model/documentReader.h"
#include "model/documentValidation.h"
#include "model/documentWriter.h"
#include "text/gbk.h"

std::string reopenProblem(DocumentKind kind, const std::function<void()>& clearTarget) {
    const std::string saved = writeDocumentText(documentFromModel(kind));
    const TextConversion gbk = utf8ToGbk(saved);
    if (!gbk.ok) {
        // The offending line runs from just after the previous newline to the next one. If there
        // is no earlier newline, rfind gives npos and npos + 1 wraps to 0; if there is no later
        // one, substr takes the rest.
        const std::size_t from = saved.rfind('\n', gbk.errorOffset) + 1, to = saved.find('\n', gbk.errorOffset);
        return "GBK cannot hold “" + gbk.errorCharacter + "” in the line: " + saved.substr(from, to - from);
    }
    DocumentResult read = decodeDocumentText(gbk.text, kind);
    if (!read.ok) {
        // To show the refused line, the UTF-8 text is parsed and checked again. problem.line is
        // read as 1-based, and a line of 0 or one past the end prints "?".
        const DocumentProblem problem = findDocumentProblem(parseDocumentText(saved).document);
        const auto lines = splitOn(saved, '\n');
        const std::size_t at = static_cast<std::size_t>(problem.line) - 1;
        return "refused: " + read.error +
               "\n  the line: " + (at < lines.size() ? std::string(lines[at]) : "?");
    }
    // clearTarget runs only after a successful read, so a refused file leaves the window's target
    // as it was.
    if (clearTarget) clearTarget();
    installDocument(std::move(read.document));
    const std::string again = writeDocumentText(documentFromModel(kind));
    if (again != saved) return "saved again it differs:\n" + saved + "\n---\n" + again;
    return {};
}
