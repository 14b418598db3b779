#pragma once

#include "exam/RandomSource.h"

#include <cmath>

namespace talvoro {

// The value rounded to the nearest integer, halves to even (the default rounding mode).
inline int roundedToInt(double value) {
    return int(std::lrint(value));
}

// randomBetween's value for a low end other than 0.
qint16 randomBetweenFrom(float r, float span, qint16 lo);

// (hi - lo + 1) * r + lo rounded to the nearest integer, halves to even: lo to hi + 1, the two
// ends half as likely as the values between. Callers treat hi + 1 as out of range.
// r, hi - lo + 1 and lo are each held as single-precision values; the product and the sum are
// formed at extended precision and rounded once.
// A template over the source: a loop that draws from the program's own source gets its draws
// inline (see withDrawSource).
template <class Source> qint16 randomBetween(Source& random, qint16 lo, qint16 hi) {
    const float r = float(random.nextUniform());
    const float span = float(int(hi) - int(lo) + 1);
    if (lo != 0) {
        return randomBetweenFrom(r, span, lo);
    }
    // Every draw of the program starts at 0, once per option of every line. The product of r's
    // 24 significant bits and the span's 16 at most is exact in a double, so rounding it there
    // gives what extended precision gives.
    return qint16(roundedToInt(double(span) * double(r)));
}

// The program's source: a small generator (SplitMix64) seeded at the start of every run of draws
// from a high-resolution clock mixed with a count of runs, so two runs within one clock tick
// still differ. The clock is read once per run, not per draw.
class ClockSeededRandom final : public RandomSource {
public:
    using TickSource = quint64 (*)();

    // Nanoseconds of the system's high-resolution clock.
    static quint64 highResolutionTicks();

    explicit ClockSeededRandom(TickSource ticks = highResolutionTicks);
    void startDraws() override;
    double nextUniform() override {
        m_state += kGoldenGamma;
        // The top 53 bits give a double in [0, 1).
        return double(splitMix64(m_state) >> 11) * 0x1.0p-53;
    }

private:
    static constexpr quint64 kGoldenGamma = 0x9E3779B97F4A7C15ULL;

    // SplitMix64's output for a state: a bijective mix, so distinct states give distinct
    // outputs.
    static quint64 splitMix64(quint64 state) {
        quint64 z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    TickSource m_ticks;
    quint64 m_runs = 0;
    quint64 m_state = 0;
};

// Runs work(source) with the program's own source seen as its final type, so that the draws of
// a hot loop inline, or with any other source (the tests' scripted ones) through the same code
// and virtual calls. One check per call rather than one virtual call per draw.
template <class Work> void withDrawSource(RandomSource& random, Work&& work) {
    if (auto* clockSeeded = dynamic_cast<ClockSeededRandom*>(&random)) {
        work(*clockSeeded);
    } else {
        work(random);
    }
}

} // namespace talvoro
