#include "exam/OptionPlacement.h"

#include "tests/support/Fakes.h"
#include "tests/support/OrderFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace talvoro;

namespace {

// The display positions of a question's options, in option order.
QVector<int> positionsOf(const ExamModel& model, int question) {
    QVector<int> positions;
    const QuestionPageRecord& page = model.questionPages[question];
    for (int j = 0; j < page.optionCount; ++j) {
        EXPECT_EQ(page.options[j].option, j);
        positions.append(page.options[j].position);
    }
    return positions;
}

bool isPermutationOfFirst(QVector<int> positions, int count) {
    std::sort(positions.begin(), positions.end());
    QVector<int> expected(count);
    std::iota(expected.begin(), expected.end(), 0);
    return positions == expected;
}

int correctPosition(const ExamModel& model, int question) {
    const int correct = model.questions[question].correctLetter.at(0).unicode() - 'A';
    return model.questionPages[question].options[correct].position;
}

// Correct answers placed at each display position over the given questions.
QVector<int> correctPerPosition(const ExamModel& model, int firstQuestion, int lastQuestion) {
    QVector<int> perPosition(5, 0);
    for (int i = firstQuestion; i <= lastQuestion; ++i) {
        ++perPosition[correctPosition(model, i)];
    }
    return perPosition;
}

ExamModel fiveOptionLines(int count) {
    ExamModel model;
    QVector<QuestionRecord> lines;
    const QString letters = "ABCDE";
    for (int i = 0; i < count; ++i) {
        lines.append(questionLine("S", letters.mid(i % 5, 1), 5));
    }
    setQuestionLines(model, lines);
    return model;
}

TEST(ShuffleOptionOrders, WithoutShuffleEveryOptionKeepsItsOwnPlace) {
    ExamModel model;
    setQuestionLines(model, {questionLine("S", "C", 5), parentLine("S"), questionLine("S", "A", 1),
                             questionLine("S", "B", 3)});
    ScriptedRandom random;
    shuffleOptionOrders(model, false, random);

    EXPECT_EQ(positionsOf(model, 0), QVector<int>({0, 1, 2, 3, 4}));
    EXPECT_EQ(model.questionPages[1].optionCount, 0);
    EXPECT_EQ(positionsOf(model, 2), QVector<int>({0}));
    EXPECT_EQ(positionsOf(model, 3), QVector<int>({0, 1, 2}));
    EXPECT_EQ(random.draws, 0);
}

TEST(ShuffleOptionOrders, EachLineDrawsItsCorrectPositionThenItsOtherOptionsInOrder) {
    ExamModel model;
    setQuestionLines(model, {questionLine("S", "A", 5), questionLine("S", "B", 3)});
    // A quota of 0 keeps every drawn position. Line 1: A drawn among five (2.5 rounds to 2), then
    // B to E among four each: 3.96 -> 4, 0 -> 0, then 2 twice, taken, so the first free ones.
    // Line 2: B drawn among its three (2.7 -> 3, past the last, wraps to 0), then A and C among
    // two each: 1.2 -> 1, 0.2 -> 0 taken, so 2.
    ScriptedRandom random({0.5, 0.99, 0.0, 0.5, 0.5, 0.9, 0.6, 0.1});
    shuffleOptionOrders(model, true, random);

    EXPECT_EQ(positionsOf(model, 0), QVector<int>({2, 4, 0, 1, 3}));
    EXPECT_EQ(positionsOf(model, 1), QVector<int>({1, 0, 2}));
    EXPECT_EQ(random.draws, 8);
    EXPECT_EQ(random.runs, 1);
}

TEST(ShuffleOptionOrders, ElevenFiveOptionLinesHaveAQuotaOfTwoPerPosition) {
    ExamModel model = fiveOptionLines(11);
    // Every draw asks for position A: the quotas push the correct answers along.
    ScriptedRandom random({0.0});
    shuffleOptionOrders(model, true, random);

    QVector<int> positions;
    for (int i = 0; i < 11; ++i) {
        positions.append(correctPosition(model, i));
    }
    // Once every quota is spent the drawn position stands.
    EXPECT_EQ(positions, QVector<int>({0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 0}));
}

TEST(ShuffleOptionOrders, SpreadDrawsKeepEveryLetterWithinItsQuotaAndShowAllFive) {
    for (int run = 0; run < 5; ++run) {
        ExamModel model = fiveOptionLines(11);
        std::deque<double> draws = spreadDraws(200 + run);
        draws.erase(draws.begin(), draws.begin() + run * 37);
        ScriptedRandom random(draws);
        shuffleOptionOrders(model, true, random);

        // Ten lines use up the quotas of 2 exactly.
        EXPECT_EQ(correctPerPosition(model, 0, 9), QVector<int>(5, 2)) << "run " << run;
        for (int i = 0; i < 11; ++i) {
            EXPECT_TRUE(isPermutationOfFirst(positionsOf(model, i), 5)) << "question " << i;
        }
    }
}

TEST(ShuffleOptionOrders, QuotaDividesByTheFirstLineWithOptionsAndParentsUseItUp) {
    ExamModel model;
    QVector<QuestionRecord> lines = {parentLine("S"), questionLine("S", "A", 2)};
    for (int i = 0; i < 9; ++i) {
        lines.append(questionLine("S", "A", 5));
    }
    setQuestionLines(model, lines);
    ScriptedRandom random({0.0});
    shuffleOptionOrders(model, true, random);

    // 11 lines, 2 options on the first line with options: a quota of 5. The parent line and
    // the two-option question take two units of A.
    QVector<int> positions;
    for (int i = 2; i < 11; ++i) {
        positions.append(correctPosition(model, i));
    }
    EXPECT_EQ(positions, QVector<int>({0, 0, 0, 1, 1, 1, 1, 1, 2}));
}

TEST(ShuffleOptionOrders, FewerThanFiveOptionsKeepTheCorrectAnswerOnTheQuestionsOwnLetters) {
    for (int options = 1; options <= 4; ++options) {
        ExamModel model;
        QVector<QuestionRecord> lines;
        for (int i = 0; i < 40; ++i) {
            lines.append(questionLine("S", QString(QChar('A' + i % options)), qint16(options)));
        }
        setQuestionLines(model, lines);
        ScriptedRandom random(spreadDraws(400));
        shuffleOptionOrders(model, true, random);

        for (int i = 0; i < 40; ++i) {
            EXPECT_TRUE(isPermutationOfFirst(positionsOf(model, i), options))
                << options << " options, question " << i;
        }
    }
}

TEST(ShuffleOptionOrders, QuotaFallBackStaysWithinTheQuestionsOwnPositions) {
    ExamModel model;
    QVector<QuestionRecord> lines = {questionLine("S", "A", 5)};
    for (int i = 0; i < 10; ++i) {
        lines.append(questionLine("S", "B", 2));
    }
    setQuestionLines(model, lines);
    ScriptedRandom random({0.0});
    shuffleOptionOrders(model, true, random);

    // Quota 2: A and B run out after three two-option questions; C to E still have quota but
    // lie beyond these questions' letters, so the drawn A stands.
    QVector<int> positions;
    for (int i = 1; i < 11; ++i) {
        positions.append(correctPosition(model, i));
        EXPECT_TRUE(isPermutationOfFirst(positionsOf(model, i), 2));
    }
    EXPECT_EQ(positions, QVector<int>({0, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(ShuffleOptionOrders, LinesWithoutACorrectLetterPlaceNoCorrectOption) {
    ExamModel model;
    setQuestionLines(model, {blankLine(), questionLine("S", "F", 5), questionLine("S", "A", 5)});
    ScriptedRandom random(spreadDraws(50));
    shuffleOptionOrders(model, true, random);

    EXPECT_EQ(model.questionPages[0].optionCount, 0);
    for (const OptionSlot& slot : model.questionPages[0].options) {
        EXPECT_EQ(slot.position, 0);
    }
    EXPECT_TRUE(isPermutationOfFirst(positionsOf(model, 1), 5));
    EXPECT_TRUE(isPermutationOfFirst(positionsOf(model, 2), 5));
}

TakenPositions takenPositions(const QVector<bool>& flags) {
    TakenPositions positions(flags.size());
    for (int p = 0; p < flags.size(); ++p) {
        if (flags[p]) {
            positions.take(p);
        }
    }
    return positions;
}

QVector<bool> flagsOf(const TakenPositions& positions) {
    QVector<bool> flags;
    for (int p = 0; p < positions.count(); ++p) {
        flags.append(positions.isTaken(p));
    }
    return flags;
}

TEST(TakeFreePosition, DrawsAFreePositionOrFallsBackToTheFirstFree) {
    const struct {
        QVector<bool> flags; // one per position
        double r;
        qint16 expected;
        QVector<bool> after;
    } cases[] = {
        {{false, false, false, false, false}, 0.5, 2, {false, false, true, false, false}},
        {{false, false, false, false, false}, 0.99, 4, {false, false, false, false, true}},
        {{true, false, true, false, false}, 0.5, 1, {true, true, true, false, false}},
        {{true, true, true}, 0.5, 1, {true, true, true}}, // none free
        {{false}, 0.9, 0, {true}},                        // one position
    };
    for (const auto& c : cases) {
        TakenPositions positions = takenPositions(c.flags);
        ScriptedRandom random({c.r});
        EXPECT_EQ(takeFreePosition(positions, random), c.expected) << "r " << c.r;
        EXPECT_EQ(flagsOf(positions), c.after);
    }
}

} // namespace
