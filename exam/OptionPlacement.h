#pragma once

#include "exam/ExamModel.h"
#include "exam/RandomBetween.h"

#include <array>

namespace talvoro {

// Places the options of every question (model.questionPages) at display positions: at random
// with the correct answers spread evenly over A to E by a quota per position, or in their own
// order without shuffle.
// The correct option of an answerable question with 1 to 4 options stays among that question's
// own positions, and a line without a correct letter A to E places no correct option.
void shuffleOptionOrders(ExamModel& model, bool shuffle, RandomSource& random);

// The display positions 0 to count - 1 of one question's options, each free or taken. Held in
// a fixed array: placement makes one per question line, so a list would cost an allocation each.
class TakenPositions {
public:
    static constexpr int kMaxCount = 5; // display positions A to E

    // Every position free; count is held within 0 to kMaxCount.
    explicit TakenPositions(int count) : m_count(qBound(0, count, kMaxCount)) {}

    int count() const { return m_count; }
    bool isTaken(int position) const { return m_taken[position]; }
    void take(int position) { m_taken[position] = true; }

private:
    std::array<bool, kMaxCount> m_taken{};
    int m_count;
};

// A random still-free position among 0 to positions.count() - 1, marked as taken; the first
// free one when the drawn one is taken; the drawn one when none is free.
template <class Source> qint16 takeFreePosition(TakenPositions& positions, Source& random) {
    const int count = positions.count();
    const qint16 drawn = randomBetween(random, 0, qint16(count - 2));
    if (drawn >= 0 && drawn < count && !positions.isTaken(drawn)) {
        positions.take(drawn);
        return drawn;
    }
    for (int p = 0; p < count; ++p) {
        if (!positions.isTaken(p)) {
            positions.take(p);
            return qint16(p);
        }
    }
    return drawn;
}

} // namespace talvoro
