#pragma once
// Turns a document into its text and its file bytes (GBK, then sealed with the password).
#include "model/documentFormat.h"

#include <string>
#include <string_view>

// The document text (UTF-8).
std::string writeDocumentText(const Document& document);

struct EncodedDocument {
    bool ok = false;
    std::string bytes;
    std::string error; // for a message: which character or value cannot be stored, and where
};

// The GBK bytes of the document text. A character GBK cannot hold, or a number that is not
// finite, refuses the whole document with a message naming it and the record that holds it.
EncodedDocument encodeDocumentText(const Document& document);

// The bytes of a document file: the GBK text sealed with the password.
EncodedDocument encodeDocumentFile(const Document& document, std::string_view password);
