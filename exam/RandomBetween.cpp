#include "exam/RandomBetween.h"

// Placeholder until question orders land.
qint16 randomBetween(RandomSource& random, qint16 lo, qint16 hi) {
    return qint16(lo + qint16((hi - lo + 1) * random.nextUniform()));
}

double ClockSeededRandom::nextUniform() {
    ++m_draws;
    return 0.0;
}
