#pragma once

// The Windows-1252 code page in plain C++, shared by the program and the component (which links
// no Qt). It differs from Latin-1 only in 0x80 to 0x9F; the five unused codes there map to
// themselves, as Windows does.

#include <cstddef>

namespace windows1252 {

inline constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The character of one byte.
constexpr char32_t toUnicode(unsigned char byte) {
    return (byte >= 0x80 && byte < 0xA0) ? kHighControls[byte - 0x80] : char32_t(byte);
}

// The byte of one character; '?' for a character the code page lacks.
constexpr char fromUnicode(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return char(c);
    }
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == c) {
            return char(0x80 + i);
        }
    }
    return '?';
}

// Whether the code page has the character.
constexpr bool contains(char32_t c) {
    return c == U'?' || fromUnicode(c) != '?';
}

// Writes the byte of each of the n UTF-16 units at `in` to `out` (a unit of a surrogate pair
// gives '?') and returns the end of what it wrote.
inline char* fromUtf16(const char16_t* in, std::size_t n, char* out) {
    for (std::size_t i = 0; i < n; ++i) {
        *out++ = fromUnicode(in[i]);
    }
    return out;
}

} // namespace windows1252
