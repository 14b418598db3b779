#pragma once

#include "exam/RandomSource.h"

#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace talvoro {

// The value rounded to the nearest integer, halves to even (the default rounding mode), as
// std::lrint rounds it. Inline: without errno-free maths lrint is a library call, and placement
// rounds once per option of every line.
inline int roundedToInt(double value) {
#if defined(__SSE2__)
    return _mm_cvtsd_si32(_mm_set_sd(value));
#else
    return int(std::lrint(value));
#endif
}

// (hi - lo + 1) * r + lo rounded to the nearest integer, halves to even: lo to hi + 1, the two
// ends half as likely as the values between. Callers treat hi + 1 as out of range.
// r, hi - lo + 1 and lo are each held as single-precision values; the product and the sum are
// formed at extended precision and rounded once.
qint16 randomBetween(RandomSource& random, qint16 lo, qint16 hi);

// The program's source: a small generator (SplitMix64) seeded at the start of every run of draws
// from a high-resolution clock mixed with a count of runs, so two runs within one clock tick
// still differ. The clock is read once per run, not per draw.
class ClockSeededRandom : public RandomSource {
public:
    using TickSource = quint64 (*)();

    // Nanoseconds of the system's high-resolution clock.
    static quint64 highResolutionTicks();

    explicit ClockSeededRandom(TickSource ticks = highResolutionTicks);
    void startDraws() override;
    double nextUniform() override;

private:
    TickSource m_ticks;
    quint64 m_runs = 0;
    quint64 m_state = 0;
};

} // namespace talvoro
