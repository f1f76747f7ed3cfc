#pragma once
// Texts are UTF-8 in memory and GBK on disk; lengths and positions count GBK bytes.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// GBK byte length: one byte for ASCII, two for every other character.
int gbkLength(std::string_view utf8);

// Bytes of the UTF-8 sequence a lead byte starts (1 for a byte that starts none).
std::size_t utf8SequenceLength(unsigned char leadByte);

// Splits a UTF-8 text into its characters (invalid bytes come out one by one).
std::vector<std::string_view> utf8Characters(std::string_view utf8);

// The last character of a text ("" for the empty text).
std::string_view lastCharacter(std::string_view utf8);

// Drops characters from the end until `bytes` GBK bytes are gone (a double-byte character is
// never split: it goes whole). Returns "" when the text has no more than `bytes` GBK bytes.
std::string dropLastGbkBytes(std::string_view utf8, int bytes);

// Upper-cases ASCII letters only, so Chinese characters are never touched.
std::string asciiUpper(std::string_view utf8);

// True when every character is ASCII.
bool isAsciiText(std::string_view utf8);

struct TextConversion {
    bool ok = false;
    std::string text;
    std::size_t errorOffset = 0; // byte offset of the first character that failed
    std::string errorCharacter;  // that character, for a message
};

// Whether GBK holds the character (one UTF-8 character), so that a document can store it.
bool gbkHolds(std::string_view utf8Character);

// UTF-8 -> GBK bytes. A character GBK cannot hold fails the conversion; nothing becomes "?".
TextConversion utf8ToGbk(std::string_view utf8);
// GBK bytes -> UTF-8. Bytes that are not valid GBK fail the conversion.
// (Both conversions are the platform codec, platform/gbkCodec.cpp.)
TextConversion gbkToUtf8(std::string_view gbk);
