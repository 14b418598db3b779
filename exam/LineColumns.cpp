#include "exam/LineColumns.h"

#include <QtAlgorithms>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace talvoro {

LineColumns::LineColumns(QStringView line) : m_line(line) {
    if (line.isEmpty()) {
        return;
    }
    const char16_t* const chars = line.utf16();
    const qsizetype size = line.size();
    qsizetype i = 0;
#ifdef __SSE2__
    // The fields are a few characters long, too short for a library search to pay for its
    // set-up on each of them; one vector compare instead finds the tabs among eight characters,
    // each marked by two bits of the mask.
    const __m128i tabs = _mm_set1_epi16(short(u'\t'));
    for (; i + 8 <= size; i += 8) {
        const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + i));
        for (auto mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(eight, tabs))); mask != 0;
             mask &= mask - 1, mask &= mask - 1) {
            endColumnAt(i + qCountTrailingZeroBits(mask) / 2);
        }
    }
#endif
    for (; i < size; ++i) {
        if (chars[i] == u'\t') {
            endColumnAt(i);
        }
    }
    endColumnAt(size);
}

} // namespace talvoro
