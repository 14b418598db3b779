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

// The table TakenPositions chooses from, made by the compiler.
namespace placement {

constexpr int kMaxCount = kMaxOptions; // display positions A to E
constexpr unsigned kMaskBits = 8;      // bits of a mask of taken positions
constexpr unsigned kPositionBits = (1U << kMaxCount) - 1U;
constexpr size_t kChoiceCount = (kPositionBits + 1) * kMaskBits;

// By taken positions A to E and drawn position 0 to 7: the drawn position when it is one of
// A to E and free, else the lowest free one, kMaxCount when none is.
constexpr std::array<quint8, kChoiceCount> positionChoices() {
    std::array<quint8, kChoiceCount> table{};
    for (unsigned taken = 0; taken <= kPositionBits; ++taken) {
        int firstFree = kMaxCount;
        for (int p = kMaxCount - 1; p >= 0; --p) {
            if (!((taken >> p) & 1U)) {
                firstFree = p;
            }
        }
        for (unsigned drawn = 0; drawn < kMaskBits; ++drawn) {
            const bool free = drawn < unsigned(kMaxCount) && !((taken >> drawn) & 1U);
            table[taken * kMaskBits + drawn] = quint8(free ? int(drawn) : firstFree);
        }
    }
    return table;
}

} // namespace placement

// The display positions 0 to count - 1 of one question's options, each free or taken. Held in
// a bit mask: placement makes one per question line, so a list would cost an allocation each,
// and the mask with the draw finds the position in a table. The positions from count on are
// held as taken, so that the mask of A to E says which drawn positions can be taken.
class TakenPositions {
public:
    static constexpr int kMaxCount = placement::kMaxCount; // display positions A to E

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
        // One look-up by the taken positions and the draw, without a branch on the random
        // position, which the processor would mispredict half the time. A draw past the mask
        // asks for position 7, which is always taken.
        const unsigned probe = unsigned(drawn) < kMaskBits ? unsigned(drawn) : kMaskBits - 1U;
        return kChoices[(m_taken & placement::kPositionBits) * kMaskBits + probe];
    }

private:
    static constexpr unsigned kMaskBits = placement::kMaskBits;
    static constexpr unsigned kBeyondAll = (1U << kMaskBits) - 1U; // shifted past the positions
    static constexpr std::array<quint8, placement::kChoiceCount> kChoices =
        placement::positionChoices();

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
