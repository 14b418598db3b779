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

// What a line's correct letter names: a parent line, or the correct option (-1 for none).
struct CorrectLetter {
    bool parentLine = false;
    int option = -1;
};

CorrectLetter readCorrectLetter(const QString& correctLetter) {
    // Nearly every line carries a single character, a letter or a blank that trims to none.
    if (correctLetter.size() == 1) {
        return {false, letterIndex(correctLetter)};
    }
    const QStringView letter = trimmedLetter(correctLetter);
    const bool parentLine = isParentLetter(letter);
    return {parentLine, parentLine ? -1 : letterIndex(letter)};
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

// drawn % range, without a division for the draws 0 to range - 1 and for range itself, the one
// past the last that a draw rounds up to.
int wrappedIntoRange(int drawn, int range) {
    if (unsigned(drawn) < unsigned(range)) {
        return drawn;
    }
    return drawn == range ? 0 : drawn % range;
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

        const CorrectLetter letter = readCorrectLetter(question.correctLetter);
        const int range = correctPositionRange(letter.parentLine, placed);
        const int drawn = wrappedIntoRange(randomBetween(random, 0, qint16(range - 1)), range);
        const int position = quotas.take(drawn, range);
        const int correct = letter.option;
        if (correct >= 0) {
            page.options[correct] = {qint16(correct), qint16(position)};
            if (position < placed) {
                taken.take(position);
            }
        }
        // The other options in option order: the k-th is option k before the correct one and
        // k + 1 from it on, counted without a branch on the correct letter, which is random.
        const int skipped = correct >= 0 && correct < placed ? correct : placed;
        const int others = placed - (skipped < placed);
        for (int k = 0; k < others; ++k) {
            const int j = k + (k >= skipped);
            page.options[j] = {qint16(j), takeFreePosition(taken, random)};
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
