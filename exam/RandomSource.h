#pragma once

#include <QtGlobal>

namespace talvoro {

// A source of uniform draws r with 0 <= r < 1. Every shuffle or placement starts its own run of
// draws; the program seeds each run afresh, tests script the sequence of r values.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Called once before the draws of one shuffle or placement.
    virtual void startDraws() {}
    virtual double nextUniform() = 0;
};

} // namespace talvoro
