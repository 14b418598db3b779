#pragma once

// The questions marked for review, kept beside a session file in a file of the same base name
// ending in ".marcas", so the session file itself stays as every version reads it. After a first
// line naming the columns, each line holds a marked question's line number in the session file
// and its page file, tab-separated, Windows-1252, CR LF.

#include "exam/ExamModel.h"
#include "sessions/SessionFailure.h"

#include <QString>

namespace talvoro {

// sessionPath with ".kse" replaced by ".marcas".
QString marksPath(const QString& sessionPath);

// The session file line (1-based) of each question of the exam, by question index, as the
// session writer numbers them; 0 for a record no line holds.
QVector<int> sessionLines(const ExamModel& model);

// Writes the marks of the exam beside sessionPath, or removes an earlier marks file when nothing
// is marked. Fails with MarksNotSaved when the file could not be written or removed; an earlier
// marks file then stays as it was. Leftover temporary files of marks written when the program
// was killed midway are removed first.
Outcome<SessionFailure> saveMarks(const ExamModel& model, const QString& sessionPath);

// Sets the marks of a resumed session from the file beside sessionPath: true when a marks file
// was read, false when there is none. The exam's questions are in session file order then.
// Fails with MarksDamaged, no mark set, when the file is not a marks file of this session.
Result<bool, SessionFailure> loadMarks(ExamModel& model, const QString& sessionPath);

} // namespace talvoro
