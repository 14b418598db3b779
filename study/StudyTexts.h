#pragma once

// The Spanish texts studying's failures and questions are worded with, for the flow to show.

#include "platform/MessagePort.h"
#include "platform/Result.h"
#include "study/AttemptHistory.h"
#include "study/DayReview.h"
#include "study/RetakeGuide.h"

#include <optional>

namespace talvoro {

UserMessage describe(const Failure<RetakeFailure>& failure);
UserMessage describe(const Failure<DayReviewFailure>& failure);
UserMessage describe(const Failure<HistoryFailure>& failure);

// What to tell the student of a history the window cannot show whole: unreadable, or with
// damaged lines; nothing when it shows whole.
std::optional<UserMessage> historyProblemMessage(const GuideHistory& history);

// Asked before "Repasar errores" replaces an earlier retake of the guide.
QString replaceRetakeQuestion(const QString& fileName);

inline const QString kNothingDueMessage =
    QStringLiteral("Hoy no toca repasar ninguna pregunta de esta guía.");

} // namespace talvoro
