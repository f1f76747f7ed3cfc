#pragma once
// The one pair of number <-> text conversions used by the whole program.
#include <cstddef>
#include <string>
#include <string_view>

// Up to 13 significant digits, half away from zero, no trailing zeros, "0" for zero of either sign.
std::string formatNumber(double value);

struct NumberPrefix {
    double value = 0.0;
    std::size_t length = 0; // bytes of the input taken by the number; 0 when there is none
};

// Reads the longest numeric prefix after mapping full-width digits, signs and points to ASCII.
// Leading blanks are skipped. A text without a number gives value 0 and length 0.
NumberPrefix parseNumberPrefix(std::string_view text);

inline double parseNumber(std::string_view text) { return parseNumberPrefix(text).value; }

// Maps full-width digits, signs, point and letter E to their single-byte forms; other text is kept.
std::string mapFullWidthNumerals(std::string_view text);
