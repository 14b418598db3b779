/*
 * Computes draws for ranges with a nonzero low end, and reseeds the clock-based source for each
 * run.
 */
#include "exam/RandomBetween.h"

#include <chrono>
#include <cmath>

namespace talvoro {

qint16 randomBetweenFrom(float r, float span, qint16 lo) {
    const long double value =
        static_cast<long double>(span) * r + static_cast<long double>(float(lo));
    // With lo 1, span 4 and r 0.875, 4.5 rounds to the even 4.
    return qint16(std::lrint(value));
}

quint64 ClockSeededRandom::highResolutionTicks() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    return quint64(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

ClockSeededRandom::ClockSeededRandom(TickSource ticks) : m_ticks(ticks) {
    // Seeds already here, so a draw made before any outside startDraws() call does not continue
    // from state 0.
    startDraws();
}

void ClockSeededRandom::startDraws() {
    ++m_runs;
    m_state = splitMix64(m_ticks() ^ (m_runs * kGoldenGamma));
}

} // namespace talvoro
