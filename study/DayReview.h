#pragma once

// "Repaso del día": what the history window says of a guide's schedule, and the guide of the
// questions due today, made like a retake (parents kept, pages shared) and started as one.

#include "platform/Result.h"
#include "study/AttemptAnswersFile.h"
#include "study/ReviewSchedule.h"

#include <QDate>
#include <optional>

namespace talvoro {

struct GuideStudy {
    QVector<AttemptAnswers> attempts;   // at the guide, question by question, oldest first
    ReviewSchedule schedule;            // as of today
    int guideQuestions = 0;             // the answerable lines of the guide file
    AttemptAnswersDamage answersDamage; // what intentos.txt could not give (StudyTexts words it)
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

enum class DayReviewFailure {
    NothingDue,      // no question is due today, or the guide no longer has those that are
    GuideUnreadable, // the guide file is missing or not a guide this program reads
    Unwritable,      // the folder refused the file (subject: its name); an earlier one stays
};

// Writes "<guide> - repaso del día.kgu" (of the guide a retake was made from, for a retake) with
// the questions due today, replacing the one made before. The guide to start; fails without
// touching the folder with NothingDue or GuideUnreadable, and with Unwritable leaving the
// earlier review as it was.
Result<DayReviewGuide, DayReviewFailure> prepareDayReview(const QString& guideFolder,
                                                          const QString& guideFileName,
                                                          const ReviewSchedule& schedule);

// Said as the day's review starts: "Comienza el repaso del día: 5 preguntas para hoy".
QString dayReviewStartSentence(int questionCount);

// Once the exam has been recorded as finished at that moment: how it went when it was a day's
// review (dayReviewSummary); nothing for any other exam, or when its answers were not recorded.
std::optional<QString> finishedDayReviewSummary(ExamModel& model, const QDateTime& finishedAt,
                                                const QDate& today);

inline const QString kDayReviewTitle = QStringLiteral("Repaso del día");

} // namespace talvoro
