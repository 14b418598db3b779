/*
 * Checks how past attempts decide which questions are due on a given day. Small lists of day and
 * outcome are turned into dated attempts, reviewSchedule works through them, and the tests compare
 * the box and due day of each question, the day's list and the number mastered. The last tests
 * follow a day's review, in which unanswered questions are left alone, through to its outcome and
 * the sentence that sums it up.
 */
#include "study/ReviewSchedule.h"

#include "tests/support/QStringPrinter.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// Days in the tests are offsets from this date, so a due day can be worked out by adding small
// numbers.
const QDate kDay0(2027, 1, 1);

enum Outcome { Right, Wrong, Unanswered, RightDoubted, WrongDoubted };

// The defaults keep the tables short: question 1, at ten o'clock. Two answers on the same day
// therefore carry the very same moment unless a time is given.
struct Seen {
    int day; // after kDay0
    Outcome outcome;
    int question = 1;
    QTime at = QTime(10, 0);
};

// The right letter is C throughout, so a wrong answer is A and an unanswered one leaves the choice
// empty. Doubt is set apart from right or wrong, because both can be doubted.
AnsweredQuestion answerOf(int question, Outcome outcome) {
    AnsweredQuestion answer;
    answer.guideNumber = question;
    answer.correct = QStringLiteral("C");
    const bool right = outcome == Right || outcome == RightDoubted;
    answer.chosen = outcome == Unanswered ? QString()
                    : right               ? QStringLiteral("C")
                                          : QStringLiteral("A");
    answer.points = right ? 1 : 0;
    answer.doubtful = outcome == RightDoubted || outcome == WrongDoubted;
    return answer;
}

// One attempt per answer, in the order given.
QVector<AttemptAnswers> attemptsOf(const QVector<Seen>& answers) {
    // The order given is kept and not sorted by date, which lets a case hand over a later attempt
    // first.
    QVector<AttemptAnswers> attempts;
    for (const Seen& seen : answers) {
        attempts.append({QStringLiteral("guía"),
                         QDateTime(kDay0.addDays(seen.day), seen.at),
                         {answerOf(seen.question, seen.outcome)}});
    }
    return attempts;
}

TEST(ReviewSchedule, BoxesAndDueDaysFollowEachAnswerByDate) {
    // The due days follow from waits of 1, 2, 4, 8 and 16 days for boxes 1 to 5. Right on days 0,
    // 1, 3, 7 and 15 climbs one box each time and ends in box 5, due on 15+16 = 31. A doubted
    // right answer when due repeats its box's wait: on day 3 in box 2 it is due on day 5. An
    // answer before the due day moves nothing unless it is wrong.
    struct Case {
        const char* what;
        QVector<Seen> answers;
        int today;
        int box;
        int due; // days after kDay0
    } const cases[] = {
        {"first right answer", {{0, Right}}, 0, 1, 1},
        {"a wrong one", {{0, Wrong}}, 0, 1, 1},
        {"an unanswered one is wrong", {{0, Unanswered}}, 0, 1, 1},
        {"right when due moves up", {{0, Right}, {1, Right}}, 1, 2, 3},
        {"right before it is due is no review", {{0, Right}, {0, Right}}, 0, 1, 1},
        {"late is still a review", {{0, Right}, {5, Right}}, 5, 2, 7},
        {"up to the top box",
         {{0, Right}, {1, Right}, {3, Right}, {7, Right}, {15, Right}},
         15,
         5,
         31},
        {"the top box stays the top box",
         {{0, Right}, {1, Right}, {3, Right}, {7, Right}, {15, Right}, {31, Right}},
         31,
         5,
         47},
        {"wrong sends it back to box 1", {{0, Right}, {1, Right}, {3, Right}, {4, Wrong}}, 4, 1, 5},
        {"attempts count in the order finished, not in file order",
         {{1, Right}, {0, Right}},
         1,
         2,
         3},
        {"an attempt from the future counts as today's", {{9, Right}}, 3, 1, 4},
        {"a wrong one from the future too", {{0, Right}, {1, Right}, {9, Wrong}}, 2, 1, 3},
        {"a doubted right first answer starts in box 1", {{0, RightDoubted}}, 0, 1, 1},
        {"a doubted right one when due stays in its box",
         {{0, Right}, {1, Right}, {3, RightDoubted}},
         3,
         2,
         5},
        {"a doubted right one before it is due is no review",
         {{0, Right}, {1, Right}, {2, RightDoubted}},
         2,
         2,
         3},
        {"after a doubted one, a sure one moves up again",
         {{0, Right}, {1, RightDoubted}, {2, Right}},
         2,
         2,
         4},
        {"a doubted wrong one is wrong", {{0, Right}, {1, Right}, {3, WrongDoubted}}, 3, 1, 4},
        {"doubted answers never master a question",
         {{0, Right}, {1, Right}, {3, Right}, {7, Right}, {15, RightDoubted}},
         15,
         4,
         23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QDate today = kDay0.addDays(c.today);
        const ReviewSchedule schedule = reviewSchedule(attemptsOf(c.answers), today);
        // All the answers belong to question 1, so they must come together in one entry.
        ASSERT_EQ(schedule.byGuideNumber.size(), 1);
        const QuestionBox expected{c.box, kDay0.addDays(c.due)};
        EXPECT_EQ(schedule.byGuideNumber.value(1), expected)
            << "box " << schedule.byGuideNumber.value(1).box << " due "
            << schedule.byGuideNumber.value(1).due.toString(Qt::ISODate).toStdString();
        // Mastered means standing in the top box, which is why the last case, held in box 4 by a
        // doubt, counts none.
        EXPECT_EQ(schedule.mastered, c.box == kTopBox ? 1 : 0);
        // An answer later than today is dated as today's, so its due day moves with the day asked
        // about. Right on day 9, seen from day 3, is due on day 4; seen from day 4 it would be due
        // on day 5.
        if (std::any_of(c.answers.begin(), c.answers.end(),
                        [&](const Seen& seen) { return seen.day > c.today; })) {
            continue; // another today would date it otherwise
        }
        // Due on its day and every day after it, not the day before.
        EXPECT_TRUE(reviewSchedule(attemptsOf(c.answers), expected.due).dueToday.contains(1));
        // A question left undone stays in the list after its due day.
        EXPECT_TRUE(
            reviewSchedule(attemptsOf(c.answers), expected.due.addDays(3)).dueToday.contains(1));
        EXPECT_FALSE(
            reviewSchedule(attemptsOf(c.answers), expected.due.addDays(-1)).dueToday.contains(1));
    }
}

TEST(ReviewSchedule, AnswersOfTheSameMomentGiveOneBoxWhicheverComesFirst) {
    // Question 1 reaches box 2 (due on day 3); on day 3 two attempts end at the same second.
    const QVector<Seen> before = {{0, Right}, {1, Right}};
    // Right first gives box 3, and the wrong one then sends it back to box 1, due on day 4. Wrong
    // first gives box 1, due on day 4, and the right one on day 3 comes before that and counts as
    // no review. Both orders end alike.
    for (const auto& pair :
         {QVector<Seen>{{3, Right}, {3, Wrong}}, QVector<Seen>{{3, Wrong}, {3, Right}}}) {
        const ReviewSchedule schedule = reviewSchedule(attemptsOf(before + pair), kDay0.addDays(3));
        EXPECT_EQ(schedule.byGuideNumber.value(1), (QuestionBox{1, kDay0.addDays(4)}));
    }
}

TEST(ReviewSchedule, TheDaysQuestionsComeInGuideOrderAndTheSentenceCountsThem) {
    QVector<Seen> answers;
    for (const int day : {0, 1, 3, 7, 15}) {
        answers.append({day, Right, 2}); // mastered on day 15
    }
    // Added out of order on purpose. On day 15 questions 9 and 4, due on day 1, and 3, due on day
    // 3, are waiting; 7 was first answered that day and is due on day 16.
    answers += {{0, Wrong, 9}, {0, Right, 4}, {15, Right, 7}, {2, Unanswered, 3}};
    const ReviewSchedule schedule = reviewSchedule(attemptsOf(answers), kDay0.addDays(15));

    EXPECT_EQ(schedule.dueToday, QVector<int>({3, 4, 9}));
    EXPECT_EQ(schedule.mastered, 1);
    // Three due takes the plural and one mastered the singular; the empty schedule below shows
    // that zero takes the plural.
    EXPECT_EQ(scheduleSentence(schedule, 40),
              QStringLiteral("3 preguntas para hoy · 1 dominada de 40"));
    EXPECT_EQ(scheduleSentence(reviewSchedule({}, kDay0), 12),
              QStringLiteral("0 preguntas para hoy · 0 dominadas de 12"));
}

// Stopped early, a day's review leaves the questions it never reached as they were, whatever
// box they had climbed to; any other attempt counts an unanswered question as wrong.
TEST(ReviewSchedule, ADaysReviewMovesOnlyTheQuestionsAnsweredInIt) {
    QVector<Seen> before; // questions 1 to 4 in box 2, due on day 3
    // Right on day 0 and again on day 1 puts each question in box 2, due on day 3, the day of the
    // review.
    for (int question = 1; question <= 4; ++question) {
        before += {{0, Right, question}, {1, Right, question}};
    }
    const QDate today = kDay0.addDays(3);
    const QDateTime reviewedAt(today, QTime(18, 0));
    // One attempt holds all four answers, unlike those of attemptsOf, so a single finishing moment
    // covers answered and unanswered questions alike.
    const AttemptAnswers review{
        QStringLiteral("guía"),
        reviewedAt,
        {answerOf(1, Right), answerOf(2, Wrong), answerOf(3, Unanswered), answerOf(4, Unanswered)}};
    // A day's review is known by its exact finishing moment: one second off and the attempt counts
    // as any other. Unanswered questions then fall to box 1, due tomorrow, instead of staying in
    // box 2, due today.
    const struct {
        const char* what;
        QSet<QDateTime> dayReviews;
        QuestionBox unanswered;
    } cases[] = {
        {"a day's review", {reviewedAt}, {2, today}},
        {"a day's review among others", {reviewedAt.addDays(-2), reviewedAt}, {2, today}},
        {"any other attempt", {}, {1, today.addDays(1)}},
        {"another moment's day's review", {reviewedAt.addSecs(1)}, {1, today.addDays(1)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ReviewSchedule schedule = reviewSchedule(
            attemptsOf(before) + QVector<AttemptAnswers>{review}, today, c.dayReviews);
        // Answered questions move the same way in every case: the right one to box 3, due four
        // days on, the wrong one back to box 1.
        EXPECT_EQ(schedule.byGuideNumber.value(1), (QuestionBox{3, today.addDays(4)}));
        EXPECT_EQ(schedule.byGuideNumber.value(2), (QuestionBox{1, today.addDays(1)}));
        EXPECT_EQ(schedule.byGuideNumber.value(3), c.unanswered);
        EXPECT_EQ(schedule.byGuideNumber.value(4), c.unanswered);
    }

    // How it went: question 2 and the two still due make the next day's review.
    const ReviewSchedule after =
        reviewSchedule(attemptsOf(before) + QVector<AttemptAnswers>{review}, today, {reviewedAt});
    // One right, one wrong, two unanswered, none mastered of 40, and three for tomorrow. Those
    // three are question 2, due tomorrow, and questions 3 and 4, carried over from today; question
    // 1 waits until day 7.
    EXPECT_EQ(dayReviewOutcome(review, after, today, 40), (DayReviewOutcome{1, 1, 2, 0, 40, 3}));
    QVector<Seen> mastered;
    for (const int day : {0, 1, 3, 7, 15}) {
        mastered.append({day, Right, 9});
    }
    const ReviewSchedule top = reviewSchedule(attemptsOf(mastered), kDay0.addDays(15));
    // The fifth right answer masters the sole question and puts it off for 16 days, so nothing is
    // left for tomorrow.
    EXPECT_EQ(dayReviewOutcome(attemptsOf(mastered).last(), top, kDay0.addDays(15), 1),
              (DayReviewOutcome{1, 0, 0, 1, 1, 0}));
}

TEST(ReviewSchedule, TheDaysReviewSummarySaysHowItWent) {
    // The numbers stand for right, wrong, unanswered, mastered, questions in all and due tomorrow.
    // The unanswered part drops out when it is zero and changes from «sigue pendiente» to «siguen
    // pendientes» above one; a tomorrow of zero reads «ninguna pregunta».
    const struct {
        DayReviewOutcome outcome;
        const char* said;
    } cases[] = {
        {{3, 1, 0, 5, 22, 4},
         "Repaso del día terminado: 3 bien y 1 mal. Dominadas: 5 de 22. Para mañana: 4 "
         "preguntas."},
        {{1, 0, 1, 0, 6, 1},
         "Repaso del día terminado: 1 bien, 0 mal y 1 sin contestar, que sigue pendiente. "
         "Dominadas: 0 de 6. Para mañana: 1 pregunta."},
        {{0, 2, 3, 1, 9, 0},
         "Repaso del día terminado: 0 bien, 2 mal y 3 sin contestar, que siguen pendientes. "
         "Dominadas: 1 de 9. Para mañana: ninguna pregunta."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dayReviewSummary(c.outcome), QString::fromUtf8(c.said));
    }
}

} // namespace
