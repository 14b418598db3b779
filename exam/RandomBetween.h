#pragma once

#include "exam/RandomSource.h"

// (hi - lo + 1) * r + lo rounded to the nearest integer, halves to even: lo to hi + 1, the two
// ends half as likely as the values between. Callers treat hi + 1 as out of range.
qint16 randomBetween(RandomSource& random, qint16 lo, qint16 hi);

// The program's source: a small generator re-seeded from a high-resolution clock mixed with a
// draw counter before every draw.
class ClockSeededRandom : public RandomSource {
public:
    double nextUniform() override;

private:
    quint64 m_draws = 0;
};
