#pragma once

// "Repaso del día": what the history window says of a guide's schedule, and the guide of the
// questions due today, made like a retake (parents kept, pages shared) and started as one.

#include "study/AttemptAnswers.h"
#include "study/ReviewSchedule.h"

#include <QDate>
#include <optional>

namespace talvoro {

class MessagePort;

struct GuideStudy {
    QVector<AttemptAnswers> attempts; // at the guide, question by question, oldest first
    ReviewSchedule schedule;          // as of today
    int guideQuestions = 0;           // the answerable lines of the guide file
    QString problem;                  // what to tell the user about a damaged intentos.txt
};

// The moments the history of the folder holds attempts at the day's review of the guide of that
// name (without ".kgu"): the attempts in intentos.txt that were days' reviews.
QSet<QDateTime> dayReviewMoments(const QString& guideFolder, const QString& guideName);

// The study of a guide, or of the guide a retake or a day's review was made from. The attempts
// the history names as the guide's days' reviews count as such.
GuideStudy guideStudy(const QString& guideFolder, const QString& guideFileName, const QDate& today);

struct DayReviewGuide {
    QString fileName;
    int questionCount = 0;
};

// Writes "<guide> - repaso del día.kgu" (of the guide a retake was made from, for a retake) with
// the questions due today, replacing the one made before. The guide to start; nothing when no
// question is due or it could not be written (the user has been told).
std::optional<DayReviewGuide> prepareDayReview(const QString& guideFolder,
                                               const QString& guideFileName,
                                               const ReviewSchedule& schedule,
                                               MessagePort& messages);

// Said as the day's review starts: "Comienza el repaso del día: 5 preguntas para hoy".
QString dayReviewStartSentence(int questionCount);

// Once the exam has been recorded as finished at that moment: how it went when it was a day's
// review (dayReviewSummary); nothing for any other exam, or when its answers were not recorded.
std::optional<QString> finishedDayReviewSummary(ExamModel& model, const QDateTime& finishedAt,
                                                const QDate& today);

inline const QString kDayReviewTitle = QStringLiteral("Repaso del día");

inline const QString kNothingDueMessage =
    QStringLiteral("Hoy no toca repasar ninguna pregunta de esta guía.");

} // namespace talvoro
