#pragma once

// Which piece of work a saved session belongs to, kept beside its session file in a file of the
// same base name ending in ".intento", so the session file itself stays as every version reads
// it. After a first line naming the columns, one line holds the exam's identity (see
// AttemptIdentity.h) and the SHA-256 digest of the session file's bytes as saved, in
// hexadecimal; tab-separated, Windows-1252, CR LF. The digest ties the identity to that very
// session: a session written over without its identity file, or changed since, is not taken for
// the work the old identity names.

#include "exam/ExamModel.h"
#include "sessions/SessionFailure.h"

#include <QString>

namespace talvoro {

// sessionPath with ".kse" replaced by ".intento".
QString attemptPath(const QString& sessionPath);

// Writes the exam's identity, made now when it has none, beside the session just saved at
// sessionPath. Fails with AttemptIdentityNotSaved when the session cannot be read back or the file
// could not be written; an earlier identity file then stays, and no longer matches the session.
Outcome<SessionFailure> saveAttemptIdentity(ExamModel& model, const QString& sessionPath);

// Gives a session just resumed the identity kept beside it. A session without one that matches
// (saved by an earlier version, copied without it, or changed since) is the work its bytes are:
// its identity is made from their digest, so resuming it again, or a copy of it, is the same
// work, and two sessions that differ are two.
void resumeAttemptIdentity(ExamModel& model, const QString& sessionPath);

} // namespace talvoro
