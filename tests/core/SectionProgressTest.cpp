#include "progress/SectionProgress.h"

#include "tests/support/Fakes.h"
#include "tests/support/ResultsExamples.h"

#include <gtest/gtest.h>

using namespace talvoro;

namespace {

const QString kReading = QStringLiteral("Comprensión de lectura");
const QString kMaths = QStringLiteral("Matemáticas");
const QString kScience = QStringLiteral("Ciencias");

// Counts as answered but earns no points.
AnsweredLine wrongLine(const QString& section) {
    return {section, kKindQuestion, true, 0, QStringLiteral("B"), QStringLiteral("A,B,")};
}

// Reading: a text and three questions (2 right, 1 wrong); maths: one right of two answered of
// three; science: nothing answered. Every question is worth 2 points.
ExamModel threeSections() {
    FakeExam exam;
    setAnsweredExam(exam.context, {{kReading, 3}, {kMaths, 3}, {kScience, 1}},
                    {parentItem(kReading, kKindParentText), correctLine(kReading, "A"),
                     wrongLine(kReading), correctLine(kReading, "C"), correctLine(kMaths, "D"),
                     wrongLine(kMaths), unansweredLine(kMaths), unansweredLine(kScience)},
                    14);
    ExamModel model = exam.context.model;
    for (int i = 1; i < 8; ++i) {
        model.questions[i].points = 2;
        model.answers[i].pointsEarned = qint16(model.answers[i].pointsEarned * 2);
    }
    return model;
}

TEST(SectionProgress, CountsEachSectionInGuideOrderAndTheWholeExam) {
    const SectionProgress progress = collectSectionProgress(threeSections());

    ASSERT_EQ(progress.sections.size(), 3);
    struct Expected {
        QString name;
        int questions, answered, correct, earned, possible;
        double percent;
    };
    // The percentage is the monitor's: points earned of points possible, answered or not.
    const QVector<Expected> expected = {{kReading, 3, 3, 2, 4, 6, 200.0 / 3},
                                        {kMaths, 3, 2, 1, 2, 6, 100.0 / 3},
                                        {kScience, 1, 0, 0, 0, 2, 0.0}};
    for (int s = 0; s < 3; ++s) {
        const SectionProgressRow& row = progress.sections[s];
        SCOPED_TRACE(row.name.toStdString());
        EXPECT_EQ(row.name, expected[s].name);
        EXPECT_EQ(row.questions, expected[s].questions) << "the parent item is no question";
        EXPECT_EQ(row.answered, expected[s].answered);
        EXPECT_EQ(row.correct, expected[s].correct);
        EXPECT_EQ(row.pointsEarned, expected[s].earned);
        EXPECT_EQ(row.pointsPossible, expected[s].possible);
        EXPECT_DOUBLE_EQ(row.percentCorrect(), expected[s].percent);
    }
    EXPECT_EQ(progress.total.questions, 7);
    EXPECT_EQ(progress.total.answered, 5);
    EXPECT_EQ(progress.total.correct, 3);
    EXPECT_EQ(progress.total.pointsEarned, 6);
    EXPECT_EQ(progress.total.pointsPossible, 14);
    EXPECT_DOUBLE_EQ(progress.total.percentCorrect(), 600.0 / 14);
}

TEST(SectionProgress, SectionNamesMatchExactlyAndAQuestionOutsideEveryOneCountsOnlyInTheTotal) {
    ExamModel model = threeSections();
    // Index 4 is the right maths answer. Out of its section, it leaves maths 2 questions and none
    // right; the rows then add up to 6 while the total stays at 7.
    model.questions[4].section = QStringLiteral("matemáticas"); // differs in case only

    const SectionProgress progress = collectSectionProgress(model);

    EXPECT_EQ(progress.sections[1].questions, 2);
    EXPECT_EQ(progress.sections[1].correct, 0);
    EXPECT_EQ(progress.total.questions, 7);
    EXPECT_EQ(progress.total.correct, 3);
}

TEST(SectionProgress, WeakestFirstPutsTheLowestShareOfPointsFirstAndUnjudgedLast) {
    auto row = [](const char* name, int answered, int correct, int earned, int possible) {
        SectionProgressRow r;
        r.name = QString::fromUtf8(name);
        r.answered = answered;
        r.correct = correct;
        r.pointsEarned = earned;
        r.pointsPossible = possible;
        return r;
    };
    // 1/3 and 2/6 of the points tie exactly and keep guide order; nothing answered, or nothing
    // to earn, is not "0 %"; the share of right answers among those answered plays no part ("pocas"
    // has all its answers right but most of its points still to earn).
    const QVector<SectionProgressRow> rows = {
        row("nada", 0, 0, 0, 4),       row("un tercio", 3, 1, 1, 3),    row("todo", 2, 2, 2, 2),
        row("dos sextos", 6, 2, 2, 6), row("ninguna bien", 4, 0, 0, 4), row("pocas", 1, 1, 1, 5),
        row("sin puntos", 1, 1, 0, 0)};
    EXPECT_EQ(weakestFirst(rows), QVector<int>({4, 5, 1, 3, 2, 0, 6}));
}

} // namespace
