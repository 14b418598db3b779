#pragma once

// The time an attempt spent in each section of its guide, from its answers question by question.

#include "study/AttemptAnswers.h"
#include "study/AttemptRecord.h"

#include <QString>

namespace talvoro {

// "Tiempo por sección: Álgebra 00:12:30 · Ciencias 00:05:02", sections in the order of their
// first question in the guide; empty when the attempt has no time of any question.
QString sectionTimesText(const QVector<QuestionRecord>& guideQuestions,
                         const AttemptAnswers& attempt);

// By attempt of a guide's history, its sectionTimesText from the answers kept; empty where none
// were kept. A retake's history looks in the guide it was made from.
QStringList sectionTimesOfAttempts(const QString& guideFolder, const QString& guideFileName,
                                   const QVector<Attempt>& attempts,
                                   const QVector<AttemptAnswers>& answers);

} // namespace talvoro
