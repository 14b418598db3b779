#include "exam/OptionPlacement.h"

#include "exam/Letters.h"

#include <array>
#include <cmath>

namespace talvoro {

namespace {

constexpr int kPositions = TakenPositions::kMaxCount;

// How many more correct answers each display position may still receive.
class PositionQuotas {
public:
    explicit PositionQuotas(int quota) { m_left.fill(quota); }

    // Takes one unit at `drawn` when it has any left, else at the first position below `limit`
    // that has; keeps `drawn` when none has.
    int take(int drawn, int limit) {
        if (m_left[drawn] > 0) {
            --m_left[drawn];
            return drawn;
        }
        for (int p = 0; p < limit; ++p) {
            if (m_left[p] > 0) {
                --m_left[p];
                return p;
            }
        }
        return drawn;
    }

private:
    std::array<int, kPositions> m_left{};
};

// The option count that the quota divides by: that of the first line with options, else 5.
int optionsPerQuestion(const ExamModel& model) {
    for (int i = 0; i < model.questionLineCount; ++i) {
        if (model.questions[i].optionCount != 0) {
            return model.questions[i].optionCount;
        }
    }
    return kPositions;
}

bool isParentLetter(QStringView correctLetter) {
    return correctLetter == QLatin1String("(PadreT)") || correctLetter == QLatin1String("(PadreI)");
}

// The positions a correct answer is drawn from. An answerable question of 1 to 4 options keeps
// it among its own positions, which are the only ones its page shows; every other line draws
// from all five.
int correctPositionRange(QStringView correctLetter, int optionCount) {
    const bool fewerOptions = optionCount >= 1 && optionCount < kPositions;
    return fewerOptions && !isParentLetter(correctLetter) ? optionCount : kPositions;
}

// The placement of every line, drawing from `random` (see withDrawSource).
template <class Source> void placeOptions(ExamModel& model, bool shuffle, Source& random) {
    const int lineCount = model.questionLineCount;
    const double quota = std::nearbyint(double(lineCount - 1) / optionsPerQuestion(model));
    PositionQuotas quotas{int(quota)};
    if (shuffle) {
        random.startDraws();
    }

    for (int i = 0; i < lineCount; ++i) {
        const QuestionRecord& question = model.questions[i];
        QuestionPageRecord& page = model.questionPages[i];
        page.optionCount = question.optionCount;
        // More than five options is outside the format: only the table's five are placed.
        TakenPositions taken(question.optionCount);
        const int placed = taken.count();

        int correct = -1;
        if (shuffle) {
            const QStringView letter = QStringView(question.correctLetter).trimmed();
            const int range = correctPositionRange(letter, placed);
            const int drawn = randomBetween(random, 0, qint16(range - 1)) % range;
            const int position = quotas.take(drawn, range);
            if (!isParentLetter(letter)) {
                correct = letterIndex(letter);
                if (correct >= 0) {
                    page.options[correct].option = qint16(correct);
                    page.options[correct].position = qint16(position);
                    if (position < placed) {
                        taken.take(position);
                    }
                }
            }
        }
        for (int j = 0; j < placed; ++j) {
            if (shuffle && j == correct) {
                continue;
            }
            OptionSlot& slot = page.options[j];
            slot.option = qint16(j);
            slot.position = shuffle ? takeFreePosition(taken, random) : qint16(j);
        }
    }
}

} // namespace

void shuffleOptionOrders(ExamModel& model, bool shuffle, RandomSource& random) {
    withDrawSource(random, [&](auto& source) { placeOptions(model, shuffle, source); });
}

} // namespace talvoro
