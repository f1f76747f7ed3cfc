#pragma once
// Sealing of document files: XChaCha20-Poly1305 with a key derived from the document password
// by Argon2id. The file starts with a clear header, which is authenticated with the text:
//
//   offset  size  field
//        0     8  magic "VARISTEL"
//        8     2  container version (1), little-endian
//       10     1  key derivation: 2 = Argon2id v1.3
//       11     1  reserved, 0
//       12     4  Argon2id passes (opslimit), little-endian
//       16     4  Argon2id memory in KiB, little-endian
//       20    16  salt
//       36    24  nonce
//       60     -  sealed text (GBK document text + 16-byte tag)
#include <cstdint>
#include <string>
#include <string_view>

struct KdfParameters {
    std::uint32_t passes = 2;
    std::uint32_t memoryKiB = 8 * 1024;
};
// Fast enough that saving and opening a classroom experiment stays well under 50 ms.
inline constexpr KdfParameters kDocumentKdf{2, 8 * 1024};
inline constexpr std::size_t kSealHeaderSize = 60;

struct SealResult {
    bool ok = false;
    std::string bytes;
    std::string error;
};

SealResult sealDocumentBytes(std::string_view plain, std::string_view password,
                             KdfParameters kdf = kDocumentKdf);

// Checks the header and opens the sealed text. Any change to the file, a wrong password or a
// file of another program is refused with a message.
SealResult openSealedDocument(std::string_view file, std::string_view password);

// True when the bytes begin like a document file of this program.
bool looksLikeSealedDocument(std::string_view file);
