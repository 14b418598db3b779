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
// and the mask finds a free position without a branch per position.
class TakenPositions {
public:
    static constexpr int kMaxCount = 5; // display positions A to E

    // Every position free; count is held within 0 to kMaxCount.
    explicit TakenPositions(int count) : m_count(qBound(0, count, kMaxCount)) {}

    int count() const { return m_count; }
    bool isTaken(int position) const { return (m_taken >> position) & 1U; }
    void take(int position) { m_taken |= 1U << position; }

    // Whether `position` is one of the positions and free; any int may be asked.
    bool isFree(int position) const {
        // Both tests always made, so that the compiler need not branch on a random position.
        return (unsigned(position) < unsigned(m_count)) & !isTaken(position & 7);
    }
    // The lowest free position, or kMaxCount when every one is taken.
    int firstFree() const {
        return __builtin_ctz((~m_taken & ((1U << m_count) - 1U)) | (1U << kMaxCount));
    }

private:
    unsigned m_taken = 0;
    int m_count;
};

// A random still-free position among 0 to positions.count() - 1, marked as taken; the first
// free one when the drawn one is taken; the drawn one when none is free.
template <class Source> qint16 takeFreePosition(TakenPositions& positions, Source& random) {
    const qint16 drawn = randomBetween(random, 0, qint16(positions.count() - 2));
    // Chosen without a branch on the draw, which the processor would mispredict half the time.
    const int firstFree = positions.firstFree();
    const int chosen = positions.isFree(drawn) ? int(drawn) : firstFree;
    if (chosen == TakenPositions::kMaxCount) {
        return drawn;
    }
    positions.take(chosen);
    return qint16(chosen);
}

} // namespace talvoro
