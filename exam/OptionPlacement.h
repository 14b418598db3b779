#pragma once

#include "exam/ExamModel.h"
#include "exam/RandomBetween.h"

namespace talvoro {

// Places the options of every question (model.questionPages) at display positions: at random
// with the correct answers spread evenly over A to E by a quota per position, or in their own
// order without shuffle.
// The correct option of an answerable question with 1 to 4 options stays among that question's
// own positions, and a line without a correct letter A to E places no correct option.
void shuffleOptionOrders(ExamModel& model, bool shuffle, RandomSource& random);

// The display positions 0 to count - 1 of one question's options, each free or taken. Held in
// a bit mask: placement makes one per question line, so a list would cost an allocation each,
// and the mask finds a free position without a branch per position. The positions from count
// on are held as taken, so that one bit tells whether a drawn position can be taken.
class TakenPositions {
public:
    static constexpr int kMaxCount = 5; // display positions A to E

    // Every position free; count is held within 0 to kMaxCount.
    explicit TakenPositions(int count)
        : m_count(qBound(0, count, kMaxCount)), m_taken(kBeyondAll << m_count) {}

    int count() const { return m_count; }
    // For a position 0 to count - 1.
    bool isTaken(int position) const { return (m_taken >> position) & 1U; }
    // Any position 0 to kMaxCount; kMaxCount stands for none and stays taken.
    void take(int position) { m_taken |= 1U << position; }

    // `drawn` when it is a free position, else the lowest free one; kMaxCount when none is free.
    // Any int may be drawn.
    int drawnOrFirstFree(int drawn) const {
        // Both tests always made and both answers formed, then one picked by a mask: a branch
        // on a random position would be mispredicted half the time, and a conditional
        // expression lets the compiler choose one.
        const bool free = (unsigned(drawn) < kMaskBits) & !((m_taken >> (drawn & 7)) & 1U);
        const int firstFree = __builtin_ctz(~m_taken | (1U << kMaxCount));
        const int pickDrawn = -int(free); // every bit set when free
        return (drawn & pickDrawn) | (firstFree & ~pickDrawn);
    }

private:
    static constexpr unsigned kMaskBits = 8;
    static constexpr unsigned kBeyondAll = (1U << kMaskBits) - 1U; // shifted past the positions

    int m_count;
    unsigned m_taken;
};

// A random still-free position among 0 to positions.count() - 1, marked as taken; the first
// free one when the drawn one is taken; the drawn one when none is free.
template <class Source> qint16 takeFreePosition(TakenPositions& positions, Source& random) {
    const qint16 drawn = randomBetween(random, 0, qint16(positions.count() - 2));
    const int chosen = positions.drawnOrFirstFree(drawn);
    positions.take(chosen);
    return chosen == TakenPositions::kMaxCount ? drawn : qint16(chosen);
}

} // namespace talvoro
