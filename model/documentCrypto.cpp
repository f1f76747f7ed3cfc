/*
 * Seals document bytes in a password-protected container with libsodium, and opens such a
 * container again. Argon2id derives a key from the password and a random salt. XChaCha20-Poly1305
 * then encrypts the body, with the whole header as associated data, so a change to any header byte
 * fails authentication. The header holds the magic, version, algorithm id, a zero byte, the
 * key-derivation passes and memory in KiB, the salt and the nonce, with every integer
 * little-endian. Opening checks the header and the derivation bounds before deriving any key, and
 * the key is wiped after each use.
 */
#include "model/documentCrypto.h"

#include <sodium.h>

#include <array>
#include <cstring>

namespace {

constexpr std::string_view kMagic = "VARISTEL";
constexpr std::uint16_t kContainerVersion = 1;
constexpr std::uint8_t kArgon2id13 = 2;
constexpr std::size_t kSaltSize = 16;
constexpr std::size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kKeySize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr std::size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
static_assert(kSaltSize == crypto_pwhash_SALTBYTES);
// Offsets: magic 0..7, version 8..9, algorithm 10, zero byte 11, passes 12..15, memory 16..19,
// salt 20..35, nonce 36..59, so the header is 60 bytes.
static_assert(kSealHeaderSize == 8 + 2 + 1 + 1 + 4 + 4 + kSaltSize + kNonceSize);

// Bounds on what a file may ask of the key derivation, so a hostile header cannot make opening
// take minutes or gigabytes.
constexpr std::uint32_t kMaxPasses = 10;
// 256 MiB, the most memory a file may ask for.
constexpr std::uint32_t kMaxMemoryKiB = 256 * 1024;

// The first call initialises libsodium, and later calls reuse the cached result.
bool ready() {
    static const bool ok = sodium_init() >= 0;
    return ok;
}

// Lowest byte first, so version 1 in two bytes is written as 0x01 then 0x00.
void putLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Builds the value from the highest byte down, so the byte at `at` ends up lowest. The caller must
// keep at + bytes within `in`.
std::uint32_t getLe(std::string_view in, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]);
    return v;
}

const unsigned char* bytesOf(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

bool deriveKey(std::array<unsigned char, kKeySize>& key, std::string_view password, const unsigned char* salt,
               KdfParameters kdf) {
    // memoryKiB is widened to size_t before the multiplication by 1024.
    return crypto_pwhash(key.data(), key.size(), password.data(), password.size(), salt, kdf.passes,
                         static_cast<std::size_t>(kdf.memoryKiB) * 1024, crypto_pwhash_ALG_ARGON2ID13) == 0;
}

} // namespace

bool looksLikeSealedDocument(std::string_view file) {
    return file.substr(0, kMagic.size()) == kMagic;
}

SealResult sealDocumentBytes(std::string_view plain, std::string_view password, KdfParameters kdf) {
    if (!ready()) return {false, {}, "加密组件无法初始化。"};
    std::string out;
    out.reserve(kSealHeaderSize + plain.size() + kTagSize);
    out += kMagic;
    putLe(out, kContainerVersion, 2);
    out += static_cast<char>(kArgon2id13);
    // Written as zero; opening does not check it, but as part of the associated data it cannot be
    // changed without failing decryption.
    out += '\0';
    putLe(out, kdf.passes, 4);
    putLe(out, kdf.memoryKiB, 4);
    std::array<unsigned char, kSaltSize> salt;
    std::array<unsigned char, kNonceSize> nonce;
    randombytes_buf(salt.data(), salt.size());
    randombytes_buf(nonce.data(), nonce.size());
    out.append(reinterpret_cast<const char*>(salt.data()), salt.size());
    out.append(reinterpret_cast<const char*>(nonce.data()), nonce.size());

    std::array<unsigned char, kKeySize> key;
    // A failed derivation stops the seal before anything is encrypted.
    if (!deriveKey(key, password, salt.data(), kdf)) return {false, {}, "内存不足，无法加密文件。"};
    const std::size_t headerSize = out.size();
    // Room for the ciphertext and its tag after the header. The encryption writes past headerSize
    // while reading the header from the front of the same buffer as associated data; the two
    // ranges do not overlap.
    out.resize(headerSize + plain.size() + kTagSize);
    unsigned long long sealedSize = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(reinterpret_cast<unsigned char*>(out.data()) + headerSize,
                                               &sealedSize, bytesOf(plain), plain.size(), bytesOf(out),
                                               headerSize, nullptr, nonce.data(), key.data());
    sodium_memzero(key.data(), key.size());
    out.resize(headerSize + static_cast<std::size_t>(sealedSize));
    return {true, std::move(out), {}};
}

SealResult openSealedDocument(std::string_view file, std::string_view password) {
    if (file.empty()) return {false, {}, "文件是空的。"};
    if (!looksLikeSealedDocument(file)) return {false, {}, "这不是本程序的实验文件或手绘文件。"};
    if (file.size() < kSealHeaderSize + kTagSize)
        return {false, {}, "文件不完整，可能在复制或下载时被截断了。"};
    // A version above the known one gets its own message; any other mismatch, such as 0, or an
    // unknown algorithm byte counts as a damaged header.
    if (getLe(file, 8, 2) > kContainerVersion)
        return {false, {}, "文件由较新版本的程序保存，本程序无法读取。"};
    if (getLe(file, 8, 2) != kContainerVersion || static_cast<std::uint8_t>(file[10]) != kArgon2id13)
        return {false, {}, "文件头已损坏。"};
    const KdfParameters kdf{getLe(file, 12, 4), getLe(file, 16, 4)};
    // Bounded on both sides before any work. The 1024ULL multiplication is 64-bit, so a huge
    // memoryKiB cannot wrap below the minimum.
    if (kdf.passes < crypto_pwhash_OPSLIMIT_MIN || kdf.passes > kMaxPasses ||
        kdf.memoryKiB * 1024ULL < crypto_pwhash_MEMLIMIT_MIN || kdf.memoryKiB > kMaxMemoryKiB)
        return {false, {}, "文件头已损坏。"};
    // Initialisation is checked only after the format checks, so those are reported without it.
    if (!ready()) return {false, {}, "加密组件无法初始化。"};

    const auto* salt = bytesOf(file) + 20;
    const auto* nonce = bytesOf(file) + 36;
    std::array<unsigned char, kKeySize> key;
    if (!deriveKey(key, password, salt, kdf)) return {false, {}, "内存不足，无法打开文件。"};
    // The ciphertext followed by its tag. The size check above keeps it at least a tag long, so
    // the plain buffer's length cannot underflow; a file exactly header plus tag opens to empty
    // bytes.
    const std::string_view sealed = file.substr(kSealHeaderSize);
    std::string plain(sealed.size() - kTagSize, '\0');
    unsigned long long plainSize = 0;
    const int result = crypto_aead_xchacha20poly1305_ietf_decrypt(
        reinterpret_cast<unsigned char*>(plain.data()), &plainSize, nullptr, bytesOf(sealed), sealed.size(),
        bytesOf(file), kSealHeaderSize, nonce, key.data());
    sodium_memzero(key.data(), key.size());
    // A wrong password, truncation past the header and any altered header or body byte all fail
    // the same authentication, so one message covers them.
    if (result != 0) return {false, {}, "文件已损坏或不完整，或者文档密码与保存时的不同。"};
    plain.resize(static_cast<std::size_t>(plainSize));
    return {true, std::move(plain), {}};
}
