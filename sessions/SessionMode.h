#pragma once

// The way a saved session is taken ("Estudio" or "Simulacro") and, for a mock exam, the seconds
// left, kept beside its session file in a file of the same base name ending in ".modo", so the
// session file itself stays as every version reads it. The first line names the session the way
// belongs to: "Sesión", a tab and the SHA-256 of the session file's bytes in lower-case
// hexadecimal. After a line naming the columns, one line holds the way's name and the seconds
// left (empty outside a mock exam); tab-separated, Windows-1252, CR LF. A session taken as
// "Examen" has no such file. A file that does not name the session beside it (left by a save
// that stopped midway, or the session written over by an earlier version) is not read: the
// session is an "Examen".

#include "assembly/ExamContext.h"
#include "exam/ExamModel.h"
#include "platform/Result.h"
#include "sessions/SessionFailure.h"

#include <QString>

namespace talvoro {

// sessionPath with ".kse" replaced by ".modo".
QString modePath(const QString& sessionPath);

// Writes the exam's way beside the session just saved at sessionPath, or removes an earlier
// file for an "Examen". Fails with ModeNotSaved when the file cannot be written or the earlier
// one removed.
Outcome<SessionFailure> saveSessionMode(const ExamModel& model, const QString& sessionPath);

// Sets the way of a session just resumed, and its seconds left, from the file beside it; an
// "Examen" without one. Fails with ModeDamaged when the file names this session but cannot be
// read; the session is then an "Examen". A file of another session is passed over.
Outcome<SessionFailure> resumeSessionMode(ExamModel& model, const QString& sessionPath);

// resumeSessionMode for the session the exam just resumed; the monitor shows the time left.
[[nodiscard]] Outcome<SessionFailure> resumeModeOfSession(ExamContext& context);

} // namespace talvoro
