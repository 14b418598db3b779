#include "exam/LineColumns.h"

#include <QtAlgorithms>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace talvoro {

LineColumns::LineColumns(QByteArrayView line) : m_line(line) {
    if (line.isEmpty()) {
        return;
    }
    const char* const bytes = line.data();
    const qsizetype size = line.size();
    qsizetype i = 0;
#ifdef __SSE2__
    // The fields are a few bytes long, too short for a library search to pay for its set-up on
    // each of them; one vector compare instead finds the tabs among sixteen bytes, each marked by
    // one bit of the mask.
    const __m128i tabs = _mm_set1_epi8('\t');
    const auto findTabs = [&](qsizetype from, unsigned skipped) {
        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + from));
        auto mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(sixteen, tabs)));
        for (mask &= ~0u << skipped; mask != 0; mask &= mask - 1) {
            endColumnAt(from + qCountTrailingZeroBits(mask));
        }
    };
    for (; i + 16 <= size; i += 16) {
        findTabs(i, 0);
    }
    // The bytes after the last whole block, as the end of a block that overlaps the one before.
    if (i < size && size >= 16) {
        findTabs(size - 16, unsigned(16 - (size - i)));
        i = size;
    }
#endif
    for (; i < size; ++i) {
        if (bytes[i] == '\t') {
            endColumnAt(i);
        }
    }
    endColumnAt(size);
}

} // namespace talvoro
