#pragma once

// "Repaso del día": what the history window says of a guide's schedule, and the guide of the
// questions due today, made like a retake (parents kept, pages shared) and started as one.

#include "results/AttemptAnswers.h"
#include "results/ReviewSchedule.h"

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

GuideStudy guideStudy(const QString& guideFolder, const QString& guideFileName, const QDate& today);

// Writes "<guide> - repaso del día.kgu" (of the guide a retake was made from, for a retake) with
// the questions due today, replacing the one of an
// earlier day. Its file name to start; nothing when no question is due or it could not be
// written (the user has been told).
std::optional<QString> prepareDayReview(const QString& guideFolder, const QString& guideFileName,
                                        const ReviewSchedule& schedule, MessagePort& messages);

inline const QString kNothingDueMessage =
    QStringLiteral("Hoy no toca repasar ninguna pregunta de esta guía.");

} // namespace talvoro
