/*
 * Converts between doubles and decimal text by working on decimal digit strings rather than binary
 * values. roundHalfAway and formatNumber both take the shortest round-trip digits from
 * std::to_chars, round them by hand and read or assemble the result. parseNumberPrefix first
 * passes its input through mapFullWidthNumerals, scans the ASCII copy, and then maps the consumed
 * length back to bytes of the original text. Infinite values on either side become the signed
 * kInfiniteValue sentinel.
 */
#include "text/numberText.h"

#include "text/numeric.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

// Returns the value unchanged when it is not finite, has magnitude 1e15 or more, or already has no
// more fraction digits than asked for. Negative decimals count as zero.
double roundHalfAway(double value, int decimals) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e15) return value;
    // Round the shortest decimal form, not the binary value, so 2.675 rounds to 2.68 as typed.
    std::array<char, 64> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed);
    if (res.ec != std::errc()) return value;
    std::string s(buf.data(), res.ptr);
    bool negative = !s.empty() && s[0] == '-';
    if (negative) s.erase(0, 1);
    auto dot = s.find('.');
    std::string intPart = dot == std::string::npos ? s : s.substr(0, dot);
    std::string frac = dot == std::string::npos ? std::string() : s.substr(dot + 1);
    if (decimals < 0) decimals = 0;
    if (static_cast<int>(frac.size()) <= decimals) return value;
    // Only the first dropped digit decides. The magnitude is rounded and the sign restored at the
    // end, so -2.675 at 2 decimals gives -2.68.
    bool roundUp = frac[decimals] >= '5';
    std::string digits = intPart + frac.substr(0, decimals);
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0) {
            if (digits[i] == '9') {
                digits[i] = '0';
                --i;
            } else {
                ++digits[i];
                break;
            }
        }
        // A carry through every digit adds a leading 1. For 9.95 at one decimal, 99 becomes 00 and
        // then 100, read back as 10.0.
        if (i < 0) digits.insert(digits.begin(), '1');
    }
    // The last decimals digits form the fraction, and the rest, including any carry digit, form
    // the integer part.
    std::string out = digits.substr(0, digits.size() - decimals);
    if (decimals > 0) out += "." + digits.substr(digits.size() - decimals);
    double r = std::strtod(out.c_str(), nullptr);
    return negative ? -r : r;
}

// NaN and zero of either sign print as 0. An infinity prints as the text of the signed sentinel.
std::string formatNumber(double value) {
    if (std::isnan(value)) return "0";
    if (std::isinf(value)) return value > 0 ? formatNumber(kInfiniteValue) : formatNumber(-kInfiniteValue);
    if (value == 0.0) return "0";
    // Shortest round-trip digits first, then at most 13 significant digits, half away from zero.
    std::array<char, 64> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific);
    std::string s(buf.data(), res.ptr);
    bool negative = s[0] == '-';
    if (negative) s.erase(0, 1);
    auto e = s.find('e');
    // Scientific form puts one digit before the point, so the exponent is the power of ten of the
    // first digit. For example, 1.2345e+02 gives digits 12345 and exponent 2.
    int exponent = std::atoi(s.c_str() + e + 1);
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] != '.') digits += s[i];
    constexpr std::size_t kSignificant = 13;
    if (digits.size() > kSignificant) {
        bool up = digits[kSignificant] >= '5';
        digits.resize(kSignificant);
        if (up) {
            int i = static_cast<int>(digits.size()) - 1;
            while (i >= 0 && digits[i] == '9') digits[i--] = '0';
            // When every digit is 9, the result is 1 followed by zeros: one zero is dropped to
            // keep 13 digits and the exponent grows. For example, 9999999999999.5 prints as
            // 10000000000000.
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                digits.pop_back();
                ++exponent;
            } else {
                ++digits[i];
            }
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out;
    // Exponents of 15 and above or below -9 use E notation, so 1.5e20 prints as 1.5E+20.
    if (exponent >= 15 || exponent < -9) {
        out = digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += "E";
        out += exponent < 0 ? "-" : "+";
        out += std::to_string(std::abs(exponent));
    } else if (exponent < 0) {
        // For 0.00123 the exponent is -3, so two zeros go between the point and the digits.
        out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        // 1200 gives digits 12 with four integer digits and is padded with zeros; 12.5 gives 125,
        // split after two digits.
        auto intDigits = static_cast<std::size_t>(exponent + 1);
        if (digits.size() <= intDigits) {
            out = digits + std::string(intDigits - digits.size(), '0');
        } else {
            out = digits.substr(0, intDigits) + "." + digits.substr(intDigits);
        }
    }
    return negative ? "-" + out : out;
}

// Any byte that does not start a mapped three-byte sequence is copied as is, so other multibyte
// characters pass through unchanged.
std::string mapFullWidthNumerals(std::string_view text) {
    // Full-width forms live at U+FF01..U+FF5E, encoded EF BC xx / EF BD xx in UTF-8.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        // This check ensures both continuation bytes exist; a truncated sequence at the end is
        // copied verbatim.
        if (c == 0xEF && i + 2 < text.size()) {
            auto b1 = static_cast<unsigned char>(text[i + 1]);
            auto b2 = static_cast<unsigned char>(text[i + 2]);
            unsigned code = 0;
            if (b1 == 0xBC && b2 >= 0x80 && b2 <= 0xBF) code = 0xFF00 + (b2 - 0x80);
            if (b1 == 0xBD && b2 >= 0x80 && b2 <= 0xBF) code = 0xFF40 + (b2 - 0x80);
            char mapped = 0;
            if (code >= 0xFF10 && code <= 0xFF19) mapped = static_cast<char>('0' + (code - 0xFF10));
            else if (code == 0xFF0B) mapped = '+';
            else if (code == 0xFF0D) mapped = '-';
            else if (code == 0xFF0E) mapped = '.';
            else if (code == 0xFF25) mapped = 'E';
            else if (code == 0xFF45) mapped = 'e';
            if (mapped) {
                out += mapped;
                i += 3;
                continue;
            }
        }
        out += text[i];
        ++i;
    }
    return out;
}

NumberPrefix parseNumberPrefix(std::string_view text) {
    std::string mapped = mapFullWidthNumerals(text);
    // Byte offsets of the mapped text back to the original (full-width chars shrink from 3 to 1).
    std::size_t i = 0;
    const std::size_t n = mapped.size();
    while (i < n && (mapped[i] == ' ' || mapped[i] == '\t')) ++i;
    std::size_t start = i;
    if (i < n && (mapped[i] == '+' || mapped[i] == '-')) ++i;
    std::size_t digitsBefore = 0, digitsAfter = 0;
    while (i < n && mapped[i] >= '0' && mapped[i] <= '9') ++i, ++digitsBefore;
    if (i < n && mapped[i] == '.') {
        std::size_t j = i + 1;
        while (j < n && mapped[j] >= '0' && mapped[j] <= '9') ++j, ++digitsAfter;
        // A point is taken only when a digit stands on at least one side, so .5 and 5. parse but a
        // lone point gives no number.
        if (digitsBefore + digitsAfter > 0) i = j;
    }
    if (digitsBefore + digitsAfter == 0) return {};
    // The exponent is consumed only when a digit follows, so 3e+ parses as 3 of length 1.
    if (i < n && (mapped[i] == 'e' || mapped[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (mapped[j] == '+' || mapped[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < n && mapped[j] >= '0' && mapped[j] <= '9') ++j, ++expDigits;
        if (expDigits > 0) i = j;
    }
    std::string number(mapped.substr(start, i - start));
    double v = std::strtod(number.c_str(), nullptr);
    if (v == 0.0) v = 0.0; // no negative zero
    // Overflow such as 1e999 becomes the sentinel with its sign.
    if (!std::isfinite(v)) v = v > 0 ? kInfiniteValue : -kInfiniteValue;
    // Length in the original text: count mapped bytes back through the original.
    std::size_t consumedMapped = i, orig = 0, m = 0;
    // Because i counts from zero, the length includes leading blanks. Each mapped byte from a
    // full-width character counts three original bytes, so for １２a a mapped length of 2 becomes 6.
    while (m < consumedMapped && orig < text.size()) {
        auto c = static_cast<unsigned char>(text[orig]);
        bool fullWidth = c == 0xEF && orig + 2 < text.size() &&
                         mapFullWidthNumerals(text.substr(orig, 3)).size() == 1;
        orig += fullWidth ? 3 : 1;
        ++m;
    }
    return {v, orig};
}
