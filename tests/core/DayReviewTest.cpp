/*
 * Follows a guide's answered questions from the attempt file to the review made for one day.
 * Attempts are appended to the answers file in a temporary folder, guideStudy reads them back into
 * a schedule for a given date, and prepareDayReview writes the due questions as a new guide beside
 * the original. The history file matters too, since it tells which attempts were reviews. A last
 * test adds up the seconds of an attempt by section.
 */
#include "study/DayReview.h"
#include "study/AttemptAnswersFile.h"
#include "study/AttemptHistory.h"
#include "study/RetakeGuide.h"
#include "study/SectionTimes.h"
#include "study/StudyTexts.h"

#include "tests/support/Fakes.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// A fixed date, handed to guideStudy as the current day, keeps the schedules the same whenever the
// tests run.
const QDate kToday(2027, 1, 10);

// The two letters agree exactly when right is true, and the points follow: 1 for a right answer, 0
// for a wrong one.
AnsweredQuestion answer(int number, bool right) {
    return {number,
            QStringLiteral("A"),
            right ? QStringLiteral("A") : QStringLiteral("B"),
            right ? 1 : 0,
            30,
            false};
}

// parents.kgu: three reading questions (numbers 1 to 3), then a text with three science
// questions (numbers 4 to 6).
TEST(DayReview, TheDaysQuestionsBecomeAGuideWithTheirParentAndCountInTheSentence) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALVORO_TEST_DATA "/loader/parents.kgu"),
                            folder + QStringLiteral("parents.kgu")));
    const QDateTime yesterday(kToday.addDays(-1), QTime(20, 0));
    ASSERT_TRUE(appendAttemptAnswers(
        folder + kAttemptAnswersFileName,
        {QStringLiteral("parents"),
         yesterday,
         {answer(1, true), answer(2, false), answer(5, false), answer(6, true)}}));
    // Another guide's attempt in the same folder plays no part.
    ASSERT_TRUE(appendAttemptAnswers(folder + kAttemptAnswersFileName,
                                     {QStringLiteral("otra"), yesterday, {answer(3, false)}}));

    const GuideStudy study = guideStudy(folder, QStringLiteral("parents.kgu"), kToday);
    EXPECT_TRUE(attemptAnswersProblem(study.answersDamage).isEmpty());
    EXPECT_EQ(study.attempts.size(), 1);
    // Right and wrong answers of yesterday alike come due today. Questions 3 and 4 have no answer
    // under this guide's name, so they stay out, though they still count among the 6 of the
    // sentence.
    EXPECT_EQ(study.schedule.dueToday, QVector<int>({1, 2, 5, 6}));
    EXPECT_EQ(scheduleSentence(study.schedule, study.guideQuestions),
              QStringLiteral("4 preguntas para hoy · 0 dominadas de 6"));

    const Result<DayReviewGuide, DayReviewFailure> made =
        prepareDayReview(folder, QStringLiteral("parents.kgu"), study.schedule);
    ASSERT_TRUE(made);
    const DayReviewGuide* review = &made.value();
    EXPECT_EQ(review->fileName, QStringLiteral("parents - repaso del día.kgu"));
    EXPECT_EQ(review->questionCount, 4);
    EXPECT_TRUE(isDayReviewGuideFileName(review->fileName));
    EXPECT_FALSE(isDayReviewGuideFileName(QStringLiteral("parents - repaso.kgu")));
    const QString text = readWhole(folder + review->fileName);
    EXPECT_TRUE(text.contains(QStringLiteral("(PadreT)"))) << "the text comes along";
    EXPECT_EQ(text.count(QStringLiteral("\tp.htm\t")), 5) << "four questions and their text";

    // Nothing due: said, and nothing written.
    QFile::remove(folder + review->fileName);
    // The same answers seen from the day they were given: none is due before the next day. The
    // earlier review is removed first, so a file found afterwards could only come from this call.
    const Result<DayReviewGuide, DayReviewFailure> nothing = prepareDayReview(
        folder, QStringLiteral("parents.kgu"),
        guideStudy(folder, QStringLiteral("parents.kgu"), kToday.addDays(-1)).schedule);
    ASSERT_FALSE(nothing);
    EXPECT_EQ(nothing.failure().kind, DayReviewFailure::NothingDue);
    EXPECT_FALSE(QFile::exists(folder + review->fileName));
}

// The history names the day's review an attempt was: what it left unanswered keeps its box, and
// the review made again holds only what is due then, in place of the earlier one.
TEST(DayReview, ItsUnansweredQuestionsStayDueAndTheReviewMadeAgainReplacesTheOld) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALVORO_TEST_DATA "/loader/parents.kgu"),
                            folder + QStringLiteral("parents.kgu")));
    const QString answers = folder + kAttemptAnswersFileName;
    const QDateTime yesterday(kToday.addDays(-1), QTime(20, 0));
    ASSERT_TRUE(appendAttemptAnswers(
        answers, {QStringLiteral("parents"), yesterday, {answer(1, false), answer(2, false)}}));
    // This first review holds questions 1 and 2; the one made later must overwrite it under the
    // same name.
    ASSERT_TRUE(
        prepareDayReview(folder, QStringLiteral("parents.kgu"),
                         guideStudy(folder, QStringLiteral("parents.kgu"), kToday).schedule));
    // The review, stopped after question 1; the history names it.
    const QDateTime reviewedAt(kToday, QTime(9, 0));
    // An empty choice marks the question as left unanswered; its points are already 0.
    AnsweredQuestion unseen = answer(2, false);
    unseen.chosen.clear();
    ASSERT_TRUE(appendAttemptAnswers(
        answers, {QStringLiteral("parents"), reviewedAt, {answer(1, true), unseen}}));
    // The answers are stored under the original guide's name, so only this entry tells that the
    // attempt was a review. It carries the same finishing time as the answers, which ties the two
    // together.
    Attempt named;
    named.guide = QStringLiteral("parents - repaso del día");
    named.finishedAt = reviewedAt;
    ASSERT_TRUE(appendToHistory(folder + kHistoryFileName, named));

    const GuideStudy study = guideStudy(folder, QStringLiteral("parents.kgu"), kToday);
    // Question 1 was answered right today and leaves today's list. Question 2 was wrong yesterday
    // and unanswered in the review, so it keeps box 1 and today's date instead of being judged
    // again.
    EXPECT_EQ(study.schedule.dueToday, QVector<int>({2})) << "question 2 is still today's";
    EXPECT_EQ(study.schedule.byGuideNumber.value(2), (QuestionBox{1, kToday}));
    const Result<DayReviewGuide, DayReviewFailure> again =
        prepareDayReview(folder, QStringLiteral("parents.kgu"), study.schedule);
    ASSERT_TRUE(again);
    EXPECT_EQ(again.value().questionCount, 1);
    // One line means the old content is gone: two would remain if the earlier review had been kept
    // or added to. Question 2 has no parent text to bring along.
    EXPECT_EQ(readWhole(folder + again.value().fileName).count(QStringLiteral("\tp.htm\t")), 1);
}

TEST(SectionTimes, EachSectionAddsTheSecondsOfItsQuestionsInGuideOrder) {
    const std::optional<ExamGuide> guide =
        readExamGuide(QStringLiteral(TALVORO_TEST_DATA "/loader/"), QStringLiteral("parents.kgu"));
    ASSERT_TRUE(guide);
    AttemptAnswers attempt{QStringLiteral("parents"), QDateTime(kToday, QTime(9, 0)), {}};
    // Out of guide order on purpose: the science question 5 comes first, yet Lectura must lead the
    // text. Questions 1 and 2 add 3600 and 5 seconds, shown as 01:00:05, and question 5 alone
    // gives 00:00:30.
    attempt.questions = {answer(5, true), answer(1, false), answer(2, true)};
    attempt.questions[0].seconds = 30;
    attempt.questions[1].seconds = 3600;
    attempt.questions[2].seconds = 5;
    EXPECT_EQ(sectionTimesText(guide->questions, attempt),
              QStringLiteral("Tiempo por sección: Lectura 01:00:05 · Ciencias 00:00:30"));
    for (AnsweredQuestion& question : attempt.questions) {
        question.seconds = 0;
    }
    EXPECT_TRUE(sectionTimesText(guide->questions, attempt).isEmpty())
        << "an attempt of an earlier version kept no time";
}

} // namespace
