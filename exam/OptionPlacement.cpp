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

// The correct letter without the blanks around it. The parser keeps letters without any, which
// the first and last character show without a call into the library.
QStringView trimmedLetter(const QString& correctLetter) {
    const QStringView letter(correctLetter);
    if (!letter.isEmpty() && !letter.front().isSpace() && !letter.back().isSpace()) {
        return letter;
    }
    return letter.trimmed();
}

// The positions a correct answer is drawn from. An answerable question of 1 to 4 options keeps
// it among its own positions, which are the only ones its page shows; every other line draws
// from all five.
int correctPositionRange(bool parentLine, int optionCount) {
    const bool fewerOptions = optionCount >= 1 && optionCount < kPositions;
    return fewerOptions && !parentLine ? optionCount : kPositions;
}

// The options of a line that are placed: more than five is outside the format, and only the
// table's five are placed.
int placedOptions(const QuestionRecord& question) {
    return TakenPositions(question.optionCount).count();
}

// Every option at its own position.
void placeInOwnOrder(ExamModel& model) {
    const QuestionRecord* questions = model.questions.constData();
    QuestionPageRecord* pages = model.questionPages.data();
    for (int i = 0; i < model.questionLineCount; ++i) {
        QuestionPageRecord& page = pages[i];
        page.optionCount = questions[i].optionCount;
        const int placed = placedOptions(questions[i]);
        for (int j = 0; j < placed; ++j) {
            page.options[j] = {qint16(j), qint16(j)};
        }
    }
}

// The placement of every line at random, drawing from `random` (see withDrawSource): first the
// line's correct position, then a free position for each other option in option order.
template <class Source> void placeAtRandom(ExamModel& model, Source& random) {
    const int lineCount = model.questionLineCount;
    const double quota = std::nearbyint(double(lineCount - 1) / optionsPerQuestion(model));
    PositionQuotas quotas{int(quota)};
    random.startDraws();

    // The tables as plain arrays: an indexed write to a shared list checks for sharing each time.
    const QuestionRecord* questions = model.questions.constData();
    QuestionPageRecord* pages = model.questionPages.data();
    for (int i = 0; i < lineCount; ++i) {
        const QuestionRecord& question = questions[i];
        QuestionPageRecord& page = pages[i];
        page.optionCount = question.optionCount;
        TakenPositions taken(question.optionCount);
        const int placed = taken.count();

        const QStringView letter = trimmedLetter(question.correctLetter);
        const bool parentLine = isParentLetter(letter);
        const int range = correctPositionRange(parentLine, placed);
        const int drawn = randomBetween(random, 0, qint16(range - 1)) % range;
        const int position = quotas.take(drawn, range);
        const int correct = parentLine ? -1 : letterIndex(letter);
        if (correct >= 0) {
            page.options[correct] = {qint16(correct), qint16(position)};
            if (position < placed) {
                taken.take(position);
            }
        }
        for (int j = 0; j < placed; ++j) {
            if (j != correct) {
                page.options[j] = {qint16(j), takeFreePosition(taken, random)};
            }
        }
    }
}

} // namespace

void shuffleOptionOrders(ExamModel& model, bool shuffle, RandomSource& random) {
    if (shuffle) {
        withDrawSource(random, [&](auto& source) { placeAtRandom(model, source); });
    } else {
        placeInOwnOrder(model);
    }
}

} // namespace talvoro
