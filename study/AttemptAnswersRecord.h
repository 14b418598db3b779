#pragma once

// A finished exam's answers recorded in intentos.txt, counted for the guide they belong to: what
// the review and the day's review later learn from.

#include "study/AttemptAnswers.h"
#include "study/ExamGuide.h"

#include <QDateTime>

namespace talvoro {

// The guide file whose numbers the answers of an exam at the guide file carry: for a retake or a
// day's review the guide it was made from, when that guide is still in the folder; else itself.
QString answersGuideFileName(const QString& guideFolder, const QString& guideFileName);

// The guide whose numbers the answers of an exam at examGuide carry: for a retake or a day's
// review the guide it was made from, when that guide is still in the folder; else examGuide.
ExamGuide answersGuideOf(const QString& guideFolder, const ExamGuide& examGuide);

// The exam's answers as intentos.txt keeps them, counted for the guide they belong to and
// carrying the exam's identity.
AttemptAnswers examAnswers(const ExamModel& model, const ExamGuide& examGuide,
                           const QDateTime& finishedAt);

} // namespace talvoro
