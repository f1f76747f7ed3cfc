/*
 * Measures and trims UTF-8 texts by the bytes they would take in GBK, splitting them into
 * characters first. gbkHolds relies on utf8ToGbk only for non-ASCII characters.
 */
#include "text/gbk.h"

std::size_t utf8SequenceLength(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) return 2;
    if ((c & 0xF0) == 0xE0) return 3;
    if ((c & 0xF8) == 0xF0) return 4;
    // Continuation bytes and other invalid leads count as one-byte characters.
    return 1;
}

std::vector<std::string_view> utf8Characters(std::string_view utf8) {
    std::vector<std::string_view> chars;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t len = utf8SequenceLength(static_cast<unsigned char>(utf8[i]));
        // A sequence cut short by the end of the text yields its lead byte alone, and the
        // remaining bytes follow one by one.
        if (i + len > utf8.size()) len = 1;
        chars.push_back(utf8.substr(i, len));
        i += len;
    }
    return chars;
}

int gbkLength(std::string_view utf8) {
    int n = 0;
    for (auto ch : utf8Characters(utf8))
        n += ch.size() == 1 ? 1 : 2;
    return n;
}

std::string_view lastCharacter(std::string_view utf8) {
    auto chars = utf8Characters(utf8);
    return chars.empty() ? std::string_view() : chars.back();
}

std::string dropLastGbkBytes(std::string_view utf8, int bytes) {
    if (gbkLength(utf8) <= bytes) return {};
    auto chars = utf8Characters(utf8);
    std::size_t keep = utf8.size();
    while (bytes > 0 && !chars.empty()) {
        keep -= chars.back().size();
        // A double-byte character goes whole, so dropping 1 byte from "变阻器1左∨" removes ∨ and 2
        // bytes.
        bytes -= chars.back().size() == 1 ? 1 : 2;
        chars.pop_back();
    }
    return std::string(utf8.substr(0, keep));
}

std::string asciiUpper(std::string_view utf8) {
    std::string out(utf8);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

bool gbkHolds(std::string_view utf8Character) {
    // ASCII text skips the codec.
    return isAsciiText(utf8Character) || utf8ToGbk(utf8Character).ok;
}

bool isAsciiText(std::string_view utf8) {
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}
