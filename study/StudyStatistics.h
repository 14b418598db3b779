#pragma once

// "Estadísticas": a guide's progress over days, from its attempts question by question
// (intentos.txt). For each day an attempt counted for (as the schedule counts it: an attempt
// dated after today counts as today's), the questions answered, their "% de aciertos" and how
// many questions were mastered once that day was counted; and, from the schedule as of today, how
// many reviews fall due on each of the next days. A question is mastered when the schedule has it
// in its top box (ReviewSchedule.h); nothing else here decides it.

#include "study/AttemptAnswersFile.h"
#include "study/ReviewSchedule.h"

#include <QDate>
#include <QSet>
#include <QVector>
#include <optional>

namespace talvoro {

// Today and the days after it that the forecast covers.
inline constexpr int kForecastDays = 30;

struct StudyDay {
    QDate day;
    int attempts = 0; // counted for the day
    int answered = 0; // questions answered in them
    qint64 pointsEarned = 0;
    qint64 pointsPossible = 0; // of every question of them the guide has, answered or not
    int mastered = 0;          // once the day's attempts are counted
    // The day's "% de aciertos" (percentOfPossible); nothing when no points were possible.
    std::optional<double> percentCorrect() const;
    bool operator==(const StudyDay& other) const;
};

struct DueDay {
    QDate day;
    int reviews = 0; // questions falling due that day; today's include every overdue one
    bool operator==(const DueDay& other) const {
        return day == other.day && reviews == other.reviews;
    }
};

struct StudyStatistics {
    QVector<StudyDay> days;   // oldest first; a day without attempts has no entry
    QVector<DueDay> forecast; // kForecastDays entries from today
    ReviewSchedule schedule;  // as of today
};

// The statistics of the attempts (all at one guide). pointsPossible holds by guide number the
// points of each question of the guide (entry 0 unused); an answer to a number it lacks (the
// guide has changed since) counts as answered but for no points either way, and points earned
// above the question's are held at its points. The attempts finished at one of dayReviews were
// days' reviews (see reviewSchedule).
StudyStatistics studyStatistics(const QVector<AttemptAnswers>& attempts,
                                const QVector<int>& pointsPossible, const QDate& today,
                                const QSet<QDateTime>& dayReviews = {});

struct GuideStatistics {
    QString guideName; // of the guide the answers belong to, without ".kgu"
    StudyStatistics statistics;
    int guideQuestions = 0;             // the answerable lines of the guide file
    AttemptAnswersDamage answersDamage; // what intentos.txt could not give (StudyTexts words it)
};

// The statistics of the guide, or of the guide a retake or a day's review was made from, as its
// folder's files hold them.
GuideStatistics guideStatistics(const QString& guideFolder, const QString& guideFileName,
                                const QDate& today);

} // namespace talvoro
