/*
 * Implements the field codec that the document writer and reader share: escaping and unescaping of
 * text fields, integer and double conversion through std::to_chars and std::from_chars, and
 * splitting a line on a separator. unescapeField accepts only the escapes that escapeField writes,
 * plus \xHH for control bytes, and refuses any raw control byte. The number parsers accept a field
 * only when all of it is consumed.
 */
#include "model/documentFormat.h"

#include <charconv>
#include <cmath>

std::string_view documentKindName(DocumentKind kind) {
    return kind == DocumentKind::Drawing ? "drawing" : "experiment";
}

std::string_view documentExtension(DocumentKind kind) {
    return kind == DocumentKind::Drawing ? ".aip" : ".aie";
}

// Backslash, CR and LF get short escapes. Every other byte below 0x20, and DEL, becomes \xHH in
// upper-case hex, so the output never holds a separator or line break. Bytes from 0x80 up pass
// unchanged, so multi-byte characters stay whole.
std::string escapeField(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\\')
            out += "\\\\";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c < 0x20 || c == 0x7F) {
            // The high nibble and low nibble pick the two digits: 0x1F, the field separator, is
            // written as "\x1F".
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        } else
            out += ch;
    }
    return out;
}

namespace {
// Accepts either letter case and returns -1 for any other byte, which the caller treats as a bad
// escape.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
} // namespace

std::optional<std::string> unescapeField(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        // escapeField never leaves a raw control byte, so a field holding one is refused.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt; // must have been escaped
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash as the last byte has nothing to escape.
        if (++i >= field.size()) return std::nullopt;
        switch (field[i]) {
        case '\\':
            out += '\\';
            break;
        case 'r':
            out += '\r';
            break;
        case 'n':
            out += '\n';
            break;
        case 'x': {
            // With 'x' at i, the two digits sit at i+1 and i+2, so i+2 must still be inside the
            // field.
            if (i + 2 >= field.size()) return std::nullopt;
            const int high = hexValue(field[i + 1]), low = hexValue(field[i + 2]);
            // Only the control bytes are written escaped; any other byte escaped could be half a
            // character, which no text may hold.
            const int byte = high * 16 + low;
            if (high < 0 || low < 0 || (byte >= 0x20 && byte != 0x7F)) return std::nullopt;
            out += static_cast<char>(byte);
            // Skips both digits; the loop's ++i then moves past the second one.
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return out;
}

std::string formatInt(int value) {
    return std::to_string(value);
}

std::string formatDouble(double value) {
    char buffer[64];
    // With no format given, to_chars writes the shortest text that reads back to the same double.
    // On an error the field becomes "0".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

std::optional<int> parseInt(std::string_view field) {
    int value = 0;
    const char* first = field.data();
    const char* last = first + field.size();
    auto [end, ec] = std::from_chars(first, last, value);
    // A field counts only when it is read to its end. "12a" stops at 'a' and is refused.
    // from_chars does not take a leading '+' or spaces, and an out-of-range value sets ec, so both
    // are refused too.
    if (ec != std::errc() || end != last || field.empty()) return std::nullopt;
    return value;
}

std::optional<double> parseDouble(std::string_view field) {
    double value = 0.0;
    const char* first = field.data();
    const char* last = first + field.size();
    auto [end, ec] = std::from_chars(first, last, value);
    // Beyond the int checks, a value read as infinity or NaN is refused.
    if (ec != std::errc() || end != last || field.empty() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Each separator ends a part, so n separators give n+1 parts, empty ones included: "a,,b" gives
// "a", "", "b", and "" gives one empty part. The views point into text, which must outlive them.
std::vector<std::string_view> splitOn(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}
