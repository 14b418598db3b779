/*
 * Checks how often doubted answers turned out right, counted over all the attempts given and then
 * put into a Spanish sentence.
 */
#include "study/DoubtCalibration.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// The right letter is B throughout, so chosen alone decides the point; an empty string leaves the
// question unanswered.
AnsweredQuestion answer(const char* chosen, bool doubtful) {
    AnsweredQuestion question;
    question.guideNumber = 1;
    question.correct = QStringLiteral("B");
    question.chosen = QString::fromLatin1(chosen);
    question.points = question.chosen == question.correct ? 1 : 0;
    question.doubtful = doubtful;
    return question;
}

TEST(DoubtCalibration, CountsTheDoubtedAnswersOfEveryAttemptAndHowManyWereRight) {
    const QDateTime at(QDate(2027, 1, 2), QTime(9, 0));
    const QVector<AttemptAnswers> attempts = {
        {QStringLiteral("g"), at, {answer("B", true), answer("A", true), answer("B", false)}},
        {QStringLiteral("g"), at.addDays(1), {answer("B", true), answer("", false)}},
    };
    const DoubtCalibration calibration = doubtCalibration(attempts);
    // Doubted are B and A in the first attempt and B in the second: 3, of which the two B are
    // right. The undoubted B adds nothing. Two of three is 66.7, rounded to 67 %.
    EXPECT_EQ(calibration, (DoubtCalibration{3, 2}));
    EXPECT_EQ(doubtCalibrationSentence(calibration),
              QStringLiteral("De sus 3 respuestas dudosas acertó 2 (67 % de las dudosas)."));
    EXPECT_EQ(doubtCalibrationSentence({1, 0}),
              QStringLiteral("De su única respuesta dudosa acertó 0 (0 % de las dudosas)."));
    EXPECT_TRUE(doubtCalibrationSentence({}).isEmpty()) << "nothing to say without a doubt";
}

} // namespace
