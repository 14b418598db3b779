#pragma once

// The answers marked as a guess ("Dudo"), kept beside a session file in a file of the same base
// name ending in ".dudas", so the session file and the files beside it that earlier versions read
// stay as they were. The first line names the session the doubts belong to: "Sesión", a tab and
// the SHA-256 of the session file's bytes in lower-case hexadecimal. After a line naming the
// columns, each line holds a doubted question's line number in the session file and its page
// file, tab-separated, Windows-1252, CR LF. Read line by line: a damaged line costs only that
// doubt. A file that does not name the session beside it is not read.

#include "exam/ExamModel.h"
#include "sessions/SessionFailure.h"

#include <QString>

namespace talvoro {

// sessionPath with ".kse" replaced by ".dudas".
QString doubtsPath(const QString& sessionPath);

// Writes the doubts of the exam beside the session just saved at sessionPath, or removes an
// earlier file when nothing is doubted. Fails with DoubtsNotSaved when the file could not be
// written or removed.
Outcome<SessionFailure> saveDoubts(const ExamModel& model, const QString& sessionPath);

// Marks the doubted answers of a resumed session (its questions in session file order) from the
// file beside sessionPath. Fails with DoubtsDamaged when lines of a file of this session were
// passed over; the doubts that could be read are kept all the same.
Outcome<SessionFailure> loadDoubts(ExamModel& model, const QString& sessionPath);

} // namespace talvoro
