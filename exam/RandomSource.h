#pragma once

#include <QtGlobal>

namespace talvoro {

// A source of uniform draws r with 0 <= r < 1. The program re-seeds before every draw;
// tests script the sequence of r values.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double nextUniform() = 0;
};

} // namespace talvoro
