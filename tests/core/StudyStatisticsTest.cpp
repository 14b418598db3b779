/*
 * Turns lists of past attempts into per-day totals and a forecast of reviews, and compares both
 * with figures worked out by hand. Small helpers write an attempt as a day, an hour and outcomes
 * by question, so most cases need no files. The last test goes through the answers file on disk
 * instead, with older and current lines mixed. The same review schedule runs behind the mastered
 * counts and the forecast: a right answer on the due day moves a question up a box, and each box
 * waits longer than the one before.
 */
#include "study/StudyStatistics.h"

#include "progress/Score.h"
#include "study/AttemptAnswersFile.h"
#include "study/StudyTexts.h"

#include "tests/support/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

using namespace talvoro;

namespace talvoro {

// A day of the statistics in a failure message: "2027-01-02: 1 intentos, 2 contestadas, 1 de 3,
// 0 dominadas".
void PrintTo(const StudyDay& day, std::ostream* out) {
    *out << day.day.toString(Qt::ISODate).toStdString() << ": " << day.attempts << " intentos, "
         << day.answered << " contestadas, " << day.pointsEarned << " de " << day.pointsPossible
         << ", " << day.mastered << " dominadas";
}

// Has to be in the type's own namespace, or gtest would not find it.
void PrintTo(const DueDay& day, std::ostream* out) {
    *out << day.day.toString(Qt::ISODate).toStdString() << ": " << day.reviews;
}

} // namespace talvoro

namespace {

// A fixed day, so the results do not depend on the clock. Cases count from it: day 15 is 16
// January.
const QDate kDay0(2027, 1, 1);
// By guide number: question 2 is worth two points, the others one; the guide has no question 4.
const QVector<int> kPoints = {0, 1, 2, 1};

enum Outcome { Right, Wrong, Unanswered };

// The right letter is C throughout, a wrong answer is A and an unanswered question has an empty
// choice.
AnsweredQuestion answerOf(int question, Outcome outcome) {
    AnsweredQuestion answer;
    answer.guideNumber = question;
    answer.correct = QStringLiteral("C");
    answer.chosen = outcome == Unanswered ? QString()
                    : outcome == Right    ? QStringLiteral("C")
                                          : QStringLiteral("A");
    // A question outside the table gets 1 point when right. The answer to question 4 thus carries
    // a point of its own, which the statistics must not count.
    answer.points = outcome == Right ? kPoints.value(question, 1) : 0;
    return answer;
}

AttemptAnswers attemptOn(int day, int hour, const QVector<QPair<int, Outcome>>& answers) {
    AttemptAnswers attempt{
        QStringLiteral("guía"), QDateTime(kDay0.addDays(day), QTime(hour, 0)), {}};
    for (const auto& [question, outcome] : answers) {
        attempt.questions.append(answerOf(question, outcome));
    }
    return attempt;
}

// Question 1 right on the days the schedule asks for it, from box 1 up to the top box.
QVector<AttemptAnswers> climbToTheTopBox() {
    QVector<AttemptAnswers> attempts;
    // The gaps of 1, 2, 4 and 8 days are the waits of boxes 1 to 4. The fifth right answer, on day
    // 15, reaches the top box, which waits 16.
    for (int day : {0, 1, 3, 7, 15}) {
        attempts.append(attemptOn(day, 9, {{1, Right}}));
    }
    return attempts;
}

TEST(StudyStatistics, EachDayCountsItsAnswersScoreAndMasteredQuestions) {
    struct Day {
        // Only days with an attempt get an entry; the days between are left out and not filled
        // with zeros.
        int day; // after kDay0
        int attempts;
        int answered;
        int earned;
        int possible;
        // The number in the top box once that day's answers are counted, not the number newly
        // reached.
        int mastered;
    };
    // In the first case only question 1 earns its point, of 1 + 2 + 1 = 4 possible, and two
    // questions are answered. With the later full attempt of the same day the sums are 1 + 4 = 5
    // earned of 4 + 4 = 8, and 2 + 3 = 5 answered. An attempt on day 9 seen from day 0 is added to
    // day 0, giving two attempts there.
    struct Case {
        const char* what;
        QVector<AttemptAnswers> attempts;
        int today;
        QVector<Day> days;
    } const cases[] = {
        {"an unanswered question counts for its points possible, as in the monitor",
         {attemptOn(0, 10, {{1, Right}, {2, Wrong}, {3, Unanswered}})},
         0,
         {{0, 1, 2, 1, 4, 0}}},
        {"two attempts of one day make one day, in any file order",
         {attemptOn(2, 9, {{2, Right}}), attemptOn(0, 18, {{1, Right}, {2, Right}, {3, Right}}),
          attemptOn(0, 10, {{1, Right}, {2, Wrong}, {3, Unanswered}})},
         2,
         {{0, 2, 5, 5, 8, 0}, {2, 1, 1, 2, 2, 0}}},
        {"mastered as the schedule's top box, and lost with a wrong answer",
         climbToTheTopBox() + QVector<AttemptAnswers>{attemptOn(20, 9, {{1, Wrong}})},
         20,
         {{0, 1, 1, 1, 1, 0},
          {1, 1, 1, 1, 1, 0},
          {3, 1, 1, 1, 1, 0},
          {7, 1, 1, 1, 1, 0},
          {15, 1, 1, 1, 1, 1},
          {20, 1, 1, 0, 1, 0}}},
        {"an attempt dated after today counts as today's",
         {attemptOn(0, 9, {{1, Right}}), attemptOn(9, 9, {{3, Right}})},
         0,
         {{0, 2, 2, 2, 2, 0}}},
        {"a question the guide no longer has is answered but worth nothing",
         {attemptOn(0, 9, {{1, Right}, {4, Right}})},
         0,
         {{0, 1, 2, 1, 1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StudyStatistics statistics =
            studyStatistics(c.attempts, kPoints, kDay0.addDays(c.today));
        QVector<StudyDay> expected;
        for (const Day& d : c.days) {
            expected.append(
                {kDay0.addDays(d.day), d.attempts, d.answered, d.earned, d.possible, d.mastered});
        }
        EXPECT_EQ(statistics.days, expected);
    }
}

// The score is compared with the shared function and with the plain number 62.5, so a change
// within that function shows up here too.
TEST(StudyStatistics, TheDaysScoreIsTheOneScore) {
    const StudyStatistics statistics =
        studyStatistics({attemptOn(0, 10, {{1, Right}, {2, Wrong}, {3, Unanswered}}),
                         attemptOn(0, 18, {{1, Right}, {2, Right}, {3, Right}})},
                        kPoints, kDay0);
    // Both checks stop the test before a missing day or score is read.
    ASSERT_EQ(statistics.days.size(), 1);
    ASSERT_TRUE(statistics.days[0].percentCorrect());
    EXPECT_DOUBLE_EQ(*statistics.days[0].percentCorrect(), percentOfPossible(5, 8));
    EXPECT_DOUBLE_EQ(*statistics.days[0].percentCorrect(), 62.5);

    // Points earned above the question's are held at its points; a day of questions the guide
    // lacks has no score at all rather than a made-up one.
    AttemptAnswers inflated = attemptOn(1, 9, {{1, Right}});
    inflated.questions[0].points = 30000;
    // value(0) gives an empty day if there is none, and value_or(-1) turns a missing score into a
    // number that cannot match, so either fails plainly instead of reading what is not there.
    const StudyDay held = studyStatistics({inflated}, kPoints, kDay0.addDays(1)).days.value(0);
    EXPECT_DOUBLE_EQ(held.percentCorrect().value_or(-1), 100.0);
    EXPECT_FALSE(studyStatistics({attemptOn(0, 9, {{4, Right}})}, kPoints, kDay0)
                     .days.value(0)
                     .percentCorrect());
}

TEST(StudyStatistics, TheForecastCountsEachQuestionOnceOnTheDayItFallsDue) {
    // Day 0: questions 1 and 2 right, 3 wrong: all in box 1, due on day 1. Day 1: question 1
    // right when due: box 2, due on day 3.
    const QVector<AttemptAnswers> twoDays = {attemptOn(0, 9, {{1, Right}, {2, Right}, {3, Wrong}}),
                                             attemptOn(1, 9, {{1, Right}})};
    struct Case {
        const char* what;
        QVector<AttemptAnswers> attempts;
        int today;
        // Only the days with reviews are listed; the rest are expected to be 0.
        QVector<QPair<int, int>> due; // days after today, reviews
    } const cases[] = {
        {"each on its day", twoDays, 1, {{0, 2}, {2, 1}}},
        {"overdue ones count for today", twoDays, 2, {{0, 2}, {1, 1}}},
        {"all overdue", twoDays, 5, {{0, 3}}},
        {"the top box comes back sixteen days on", climbToTheTopBox(), 15, {{16, 1}}},
    };
    // From day 1, questions 2 and 3 are due at once and question 1 two days later. From day 2 the
    // first two are overdue and stay under today, and question 1 is one day off. From day 5 all
    // three fall on today.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QDate today = kDay0.addDays(c.today);
        QVector<DueDay> expected;
        // The whole forecast is compared, so a question counted on a second day would fail. The
        // case sixteen days on needs kForecastDays to be above 16.
        for (int d = 0; d < kForecastDays; ++d) {
            expected.append({today.addDays(d), 0});
        }
        for (const auto& [day, reviews] : c.due) {
            expected[day].reviews = reviews;
        }
        EXPECT_EQ(studyStatistics(c.attempts, kPoints, today).forecast, expected);
    }
}

// The forecast keeps its full length even with no attempts, starting today and ending
// kForecastDays - 1 days later.
TEST(StudyStatistics, AnEmptyHistoryHasNoDaysAndNothingDue) {
    const StudyStatistics statistics = studyStatistics({}, kPoints, kDay0);
    EXPECT_TRUE(statistics.days.isEmpty());
    // Stops the test if the length is wrong, as first() and last() need an entry.
    ASSERT_EQ(statistics.forecast.size(), kForecastDays);
    EXPECT_EQ(statistics.forecast.first(), (DueDay{kDay0, 0}));
    EXPECT_EQ(statistics.forecast.last(), (DueDay{kDay0.addDays(kForecastDays - 1), 0}));
    for (const DueDay& day : statistics.forecast) {
        EXPECT_EQ(day.reviews, 0);
    }
}

// parents.kgu has six one-point questions. Lines written by an earlier version end before the
// attempt's identity; a retake's statistics are those of the guide it was made from.
TEST(StudyStatistics, TheGuidesFilesGiveItsStatisticsLinesOfAnEarlierVersionIncluded) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALVORO_TEST_DATA "/loader/parents.kgu"),
                            folder + QStringLiteral("parents.kgu")));
    // Question 2 has an empty choice, so the day has two answers and 1 point of 3. The line of
    // "otra" belongs to another guide in the same file and must not be counted.
    writeLines(folder + kAttemptAnswersFileName,
               {attemptAnswersHeader(), "parents\t2027-01-02T10:00:00\t1\tA\tA\t1\t5\t0",
                "parents\t2027-01-02T10:00:00\t2\t\tB\t0\t5\t0",
                "parents\t2027-01-02T10:00:00\t5\tC\tD\t0\t5\t1",
                "otra\t2027-01-02T11:00:00\t1\tA\tA\t1\t5\t0"});
    AttemptAnswers current{
        QStringLiteral("parents"),
        QDateTime(QDate(2027, 1, 4), QTime(10, 0)),
        {{1, QStringLiteral("A"), QStringLiteral("A"), 1, 5, false, QStringLiteral("BACDE")}}};
    // Added after the older lines, so one file holds both forms and has to be read without damage.
    ASSERT_TRUE(appendAttemptAnswers(folder + kAttemptAnswersFileName, current));
    const QDate today(2027, 1, 4);
    // Only parents.kgu is in the folder. The second name leads to the same guide by its text
    // alone, and must give the same figures.
    for (const QString& file :
         {QStringLiteral("parents.kgu"), QStringLiteral("parents - repaso.kgu")}) {
        SCOPED_TRACE(file.toStdString());
        const GuideStatistics guide = guideStatistics(folder, file, today);
        EXPECT_TRUE(attemptAnswersProblem(guide.answersDamage).isEmpty());
        EXPECT_EQ(guide.guideName, QStringLiteral("parents"));
        EXPECT_EQ(guide.guideQuestions, 6);
        EXPECT_EQ(guide.statistics.days, QVector<StudyDay>({{QDate(2027, 1, 2), 1, 2, 1, 3, 0},
                                                            {QDate(2027, 1, 4), 1, 1, 1, 1, 0}}));
        // Questions 2 and 5 were due on the 3rd; question 1, right again when due, on the 6th.
        EXPECT_EQ(guide.statistics.forecast[0].reviews, 2);
        EXPECT_EQ(guide.statistics.forecast[2], (DueDay{QDate(2027, 1, 6), 1}));
    }
}

} // namespace
