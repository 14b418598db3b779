/*
 * Converts text between UTF-8 and Windows-1252 one character at a time, with the Unicode code
 * point as the step between. The code page mapping comes from the platform table; the code here
 * handles the UTF-8 side.
 */
#include "answer_writer/Windows1252.h"

#include "platform/Windows1252Table.h"

#include <cstdint>

namespace respolt {
namespace {

// Decodes one UTF-8 sequence starting at i and advances i past it; a malformed sequence
// yields U+FFFD and skips one byte.
char32_t decodeUtf8(const std::string& s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    int length = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // A sequence cut off by the end of the text is malformed too; this check keeps the loop below
    // within the string.
    if (i + length > s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: C3 B1 gives 3, then 3 * 64 + 0x31 = 0xF1, the
        // letter ñ.
        c = (c << 6) | (next & 0x3F);
    }
    i += length;
    return c;
}

// Three bytes are enough because Windows-1252 has no character above U+FFFF. The euro sign,
// U+20AC, becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string utf8ToWindows1252(const std::string& utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    // No increment here: decodeUtf8 advances i by at least one byte, even on malformed input.
    for (std::size_t i = 0; i < utf8.size();) {
        bytes += windows1252::fromUnicode(decodeUtf8(utf8, i));
    }
    return bytes;
}

std::string windows1252ToUtf8(const std::string& bytes) {
    std::string utf8;
    utf8.reserve(bytes.size());
    for (const char b : bytes) {
        // Where char is signed, bytes from 0x80 up would otherwise be negative.
        const auto u = static_cast<unsigned char>(b);
        appendUtf8(utf8, windows1252::toUnicode(u));
    }
    return utf8;
}

} // namespace respolt
