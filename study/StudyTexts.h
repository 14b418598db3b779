#pragma once

// The Spanish texts studying's failures and questions are worded with, for the flow to show.

#include "platform/MessagePort.h"
#include "platform/Result.h"
#include "study/AttemptAnswersFile.h"
#include "study/AttemptHistory.h"
#include "study/AttemptReview.h"
#include "study/DayReview.h"
#include "study/RetakeGuide.h"

#include <optional>

namespace talvoro {

UserMessage describe(const Failure<RetakeFailure>& failure);
UserMessage describe(const Failure<DayReviewFailure>& failure);
UserMessage describe(const Failure<HistoryFailure>& failure);
UserMessage describe(const Failure<ReviewFailure>& failure);

// What to tell the student of answers question by question that could not all be read: the
// file at all, or its damaged lines; empty when it was read whole.
QString attemptAnswersProblem(const AttemptAnswersDamage& damage);

// What to tell the student of a review whose explanations had damaged lines; nothing when none.
std::optional<UserMessage> reviewProblemMessage(const LoadedReview& loaded);

// Told for an attempt of the history without its answers question by question (finished by an
// earlier version of the program, or their file could not be written then).
inline const QString kNoAnswersToReviewMessage =
    QStringLiteral("De este intento no se guardaron las respuestas pregunta por pregunta, así que "
                   "no se puede revisar.");

// Told when attempts finished earlier still wait in these guide folders (as they are shown).
QString pendingAttemptsMessage(const QStringList& folders);

// What to tell the student of a history the window cannot show whole: unreadable, or with
// damaged lines; nothing when it shows whole.
std::optional<UserMessage> historyProblemMessage(const GuideHistory& history);

// What to tell the student of a recorded attempt, or of one that could not be recorded; empty
// when it was recorded with nothing to say.
QString recordMessage(const RecordResult& result);

inline const QString kAttemptKeptMessage =
    QStringLiteral("El intento queda guardado aparte y se anotará la próxima vez que se abra el "
                   "programa; si libera espacio ahora, pulse «Reintentar» para anotarlo ya.");
inline const QString kAttemptNotKeptMessage =
    QStringLiteral("Tampoco se pudo guardar aparte: libere espacio y pulse «Reintentar», o el "
                   "intento se perderá.");

// Asked before "Repasar errores" replaces an earlier retake of the guide.
QString replaceRetakeQuestion(const QString& fileName);

inline const QString kNothingDueMessage =
    QStringLiteral("Hoy no toca repasar ninguna pregunta de esta guía.");

} // namespace talvoro
