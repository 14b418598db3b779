/*
 * Builds a guide's daily progress and its forecast of reviews out of one replay of the attempts.
 * guideStatistics reads the answers, the points and the moments of days' reviews from the folder
 * and hands them to studyStatistics. That one lets reviewSchedule drive: its callback fills the
 * day entries as attempts are counted, and the finished schedule then feeds forecastOf. Days and
 * forecast therefore rest on the same boxes and due dates.
 */
#include "study/StudyStatistics.h"

#include "progress/Score.h"
#include "study/AttemptAnswersFile.h"
#include "study/AttemptAnswersRecord.h"
#include "study/DayReview.h"

#include <QFileInfo>
#include <limits>

namespace talvoro {

namespace {

void countAttempt(StudyDay& day, const AttemptAnswers& attempt,
                  const QVector<int>& pointsPossible) {
    ++day.attempts;
    for (const AnsweredQuestion& answer : attempt.questions) {
        day.answered += answer.isAnswered() ? 1 : 0;
        // Entry 0 is a placeholder, and a number beyond the list has no points known, so both give
        // 0.
        const int possible = answer.guideNumber > 0 && answer.guideNumber < pointsPossible.size()
                                 ? pointsPossible[answer.guideNumber]
                                 : 0;
        day.pointsPossible += possible;
        // With 3 points possible, a recorded 5 counts as 3 and a negative value as 0, so earned
        // cannot exceed possible.
        day.pointsEarned += answer.isAnswered() ? qBound(0, answer.points, possible) : 0;
    }
}

QVector<DueDay> forecastOf(const ReviewSchedule& schedule, const QDate& today) {
    QVector<DueDay> forecast(kForecastDays);
    for (int d = 0; d < kForecastDays; ++d) {
        forecast[d].day = today.addDays(d);
    }
    for (const QuestionBox& question : schedule.byGuideNumber) {
        // A question due 4 days ago gives -4, raised to 0 so that it lands on today.
        const qint64 days = qMax<qint64>(0, today.daysTo(question.due));
        // Entries run from 0 to 29; a question due in exactly 30 days is left out.
        if (days < kForecastDays) {
            ++forecast[int(days)].reviews;
        }
    }
    return forecast;
}

} // namespace

std::optional<double> StudyDay::percentCorrect() const {
    if (pointsPossible <= 0) {
        return std::nullopt;
    }
    // Halved together the two keep their ratio within the score's range.
    qint64 earned = pointsEarned;
    qint64 possible = pointsPossible;
    // For 3000000000 possible and 1500000000 earned, one pass gives 1500000000 and 750000000,
    // which fit an int and are still 50 %. Earned fits whenever possible does, being no larger.
    while (possible > std::numeric_limits<int>::max()) {
        earned /= 2;
        possible /= 2;
    }
    return percentOfPossible(int(earned), int(possible));
}

bool StudyDay::operator==(const StudyDay& other) const {
    return day == other.day && attempts == other.attempts && answered == other.answered &&
           pointsEarned == other.pointsEarned && pointsPossible == other.pointsPossible &&
           mastered == other.mastered;
}

StudyStatistics studyStatistics(const QVector<AttemptAnswers>& attempts,
                                const QVector<int>& pointsPossible, const QDate& today,
                                const QSet<QDateTime>& dayReviews) {
    StudyStatistics statistics;
    // The schedule takes the attempts day after day, so each new day comes last.
    statistics.schedule =
        reviewSchedule(attempts, today, dayReviews,
                       [&](const AttemptAnswers& attempt, const QDate& day, int mastered) {
                           // Comparing with the last entry is enough because attempts of one day
                           // arrive together.
                           if (statistics.days.isEmpty() || statistics.days.last().day != day) {
                               statistics.days.append(StudyDay{day});
                           }
                           countAttempt(statistics.days.last(), attempt, pointsPossible);
                           // Overwritten by each attempt of the day, so the count after the last
                           // one stands.
                           statistics.days.last().mastered = mastered;
                       });
    statistics.forecast = forecastOf(statistics.schedule, today);
    return statistics;
}

GuideStatistics guideStatistics(const QString& guideFolder, const QString& guideFileName,
                                const QDate& today) {
    const QString answersGuide = answersGuideFileName(guideFolder, guideFileName);
    GuideStatistics guide;
    guide.guideName = QFileInfo(answersGuide).completeBaseName();
    const QString path = guideFolder + kAttemptAnswersFileName;
    const AttemptAnswersReadResult read = readAttemptAnswers(path);
    guide.answersDamage = damageOf(read, path);
    // The leading 0 puts question 1 at index 1, in step with the guide numbers. If the guide
    // cannot be read the list stays at this one entry: answers still count, but for no points, and
    // guideQuestions is 0.
    QVector<int> pointsPossible{0};
    if (const std::optional<ExamGuide> exam = readExamGuide(guideFolder, answersGuide)) {
        for (int i = 0; i < tableCount(exam->questions); ++i) {
            // Parent items are skipped, as they take no guide number and would shift the points of
            // the questions after them.
            if (exam->questions[i].kind == kKindQuestion) {
                pointsPossible.append(exam->questions[i].points);
            }
        }
    }
    guide.guideQuestions = int(pointsPossible.size()) - 1;
    // Attempts are picked by the name of the guide the answers belong to, so a retake shows its
    // original's statistics.
    guide.statistics =
        studyStatistics(attemptAnswersAt(attemptsOf(read), guide.guideName), pointsPossible, today,
                        dayReviewMoments(guideFolder, guide.guideName));
    return guide;
}

} // namespace talvoro
