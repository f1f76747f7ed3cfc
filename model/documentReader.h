#pragma once
// Reads document files into a fresh Document: open the seal, decode GBK, parse, check the kind
// and validate every record. Nothing global is touched.
#include "model/documentFormat.h"

#include <string>
#include <string_view>

struct DocumentResult {
    bool ok = false;
    Document document;
    std::string error; // for a message, when !ok
};

// The document text (UTF-8), syntax only.
DocumentResult parseDocumentText(std::string_view text);

// GBK document text of the expected kind, parsed and validated.
DocumentResult decodeDocumentText(std::string_view gbk, DocumentKind expected);

// The bytes of a document file, opened with the password, parsed and validated.
DocumentResult decodeDocumentFile(std::string_view file, DocumentKind expected, std::string_view password);
