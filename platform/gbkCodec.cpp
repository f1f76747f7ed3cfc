// The GBK codec of the platform: iconv here; a Windows build would use code page 936.
#include "text/gbk.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace {

// One conversion through iconv; stops at the first byte sequence the target cannot take.
TextConversion convert(const char* to, const char* from, std::string_view input) {
    TextConversion result;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return result;
    // Starts at twice the input plus 16 bytes and doubles on E2BIG.
    std::string out(input.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    bool ok = true;
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
            if (errno == E2BIG) {
                // The offset written so far is kept because resize may move the buffer.
                std::size_t used = static_cast<std::size_t>(outPtr - out.data());
                out.resize(out.size() * 2);
                outPtr = out.data() + used;
                outLeft = out.size() - used;
                continue;
            }
            ok = false;
            break;
        }
    }
    iconv_close(cd);
    if (!ok) {
        // errorOffset counts the input bytes already converted. errorCharacter takes the sequence
        // at that point, at the length utf8SequenceLength gives for its first byte, capped by what
        // remains.
        result.errorOffset = input.size() - inLeft;
        std::size_t len = std::min(inLeft, utf8SequenceLength(static_cast<unsigned char>(*in)));
        result.errorCharacter.assign(in, len);
        return result;
    }
    // Trims the buffer to the bytes actually written.
    out.resize(static_cast<std::size_t>(outPtr - out.data()));
    result.ok = true;
    result.text = std::move(out);
    return result;
}

} // namespace

TextConversion utf8ToGbk(std::string_view utf8) {
    return convert("GBK", "UTF-8", utf8);
}

TextConversion gbkToUtf8(std::string_view gbk) {
    return convert("UTF-8", "GBK", gbk);
}
