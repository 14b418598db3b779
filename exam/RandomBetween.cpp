#include "exam/RandomBetween.h"

#include <chrono>
#include <cmath>

namespace talvoro {

namespace {

constexpr quint64 kGoldenGamma = 0x9E3779B97F4A7C15ULL;

// SplitMix64's output for a state: a bijective mix, so distinct states give distinct outputs.
quint64 splitMix64(quint64 state) {
    quint64 z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace

qint16 randomBetween(RandomSource& random, qint16 lo, qint16 hi) {
    const float r = float(random.nextUniform());
    const float span = float(int(hi) - int(lo) + 1);
    const float low = float(lo);
    // The default rounding mode rounds to nearest with halves to even.
    if (lo == 0) {
        // Every draw of the program starts at 0, once per option of every line. The product of
        // r's 24 significant bits and the span's 16 at most is exact in a double, so rounding
        // it there gives what extended precision gives, without the slower rounding call.
        return qint16(roundedToInt(double(span) * double(r)));
    }
    const long double value = static_cast<long double>(span) * r + static_cast<long double>(low);
    return qint16(std::lrint(value));
}

quint64 ClockSeededRandom::highResolutionTicks() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    return quint64(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

ClockSeededRandom::ClockSeededRandom(TickSource ticks) : m_ticks(ticks) {
    startDraws();
}

void ClockSeededRandom::startDraws() {
    ++m_runs;
    m_state = splitMix64(m_ticks() ^ (m_runs * kGoldenGamma));
}

double ClockSeededRandom::nextUniform() {
    m_state += kGoldenGamma;
    // The top 53 bits give a double in [0, 1).
    return double(splitMix64(m_state) >> 11) * 0x1.0p-53;
}

} // namespace talvoro
