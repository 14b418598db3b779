#pragma once

// Attempts whose history line or answers could not be written when they were finished (a full
// disk, a folder refusing writes) wait in their guide folder in files of their own, in the
// formats of historial.txt and intentos.txt, until they can be written where they belong: at the
// next start, at the next finish in that folder, or when the student tries again.

#include "platform/Result.h"
#include "study/AttemptAnswers.h"
#include "study/AttemptRecord.h"

#include <QStringList>

namespace talvoro {

inline const QString kPendingHistoryFileName = QStringLiteral("historial pendiente.txt");
inline const QString kPendingAnswersFileName = QStringLiteral("intentos pendientes.txt");

enum class PendingFailure {
    NotKept,      // keeping: the waiting file could not be written either (subject: its path)
    StillWaiting, // writing: something still waits in the guide folder (subject: the folder)
};

// Keeps the attempt's history line, or its answers, waiting in the guide folder (ending with
// '/'). Fails with NotKept when that could not be written either.
Outcome<PendingFailure> keepPendingHistory(const QString& guideFolder, const Attempt& attempt);
Outcome<PendingFailure> keepPendingAnswers(const QString& guideFolder,
                                           const AttemptAnswers& answers);

// Writes what waits in the guide folder into its history and answers, and removes the waiting
// files once all of it is written. An attempt whose work was recorded since, at the same moment
// or later, is not written again: its later state stands. Fails with StillWaiting when
// something still waits, the waiting files then kept.
Outcome<PendingFailure> recordPendingAttempts(const QString& guideFolder);

// recordPendingAttempts for each guide folder directly inside guidesFolder; the folders where
// something still waits.
QStringList recordAllPendingAttempts(const QString& guidesFolder);

} // namespace talvoro
