// Feeds arbitrary bytes to the document reader at its three doors: the UTF-8 text, the GBK text
// and the sealed file. Nothing may crash, and a text that parses must survive being written
// and parsed again unchanged. The first byte chooses the door and the expected kind.
#include "model/documentCrypto.h"
#include "model/documentReader.h"
#include "model/documentValidation.h"
#include "model/documentWriter.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const DocumentKind kind = (data[0] & 0x80) ? DocumentKind::Drawing : DocumentKind::Experiment;
    switch (data[0] % 3) {
    case 0: {
        const DocumentResult parsed = parseDocumentText(input);
        if (!parsed.ok) break;
        (void)validateDocument(parsed.document);
        const DocumentResult again = parseDocumentText(writeDocumentText(parsed.document));
        if (!again.ok || !(again.document == parsed.document)) std::abort();
        break;
    }
    case 1:
        (void)decodeDocumentText(input, kind);
        break;
    default:
        (void)decodeDocumentFile(input, kind, "Quorbane.quintarox.V5.5");
        break;
    }
    return 0;
}
