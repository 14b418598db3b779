#pragma once

// Where a saved session stood, kept beside its session file in a file of the same base name
// ending in ".lugar", so the session file itself stays as every version reads it. The first line
// names the session the place belongs to: "Sesión", a tab and the SHA-256 of the session file's
// bytes in lower-case hexadecimal. After a line naming the columns, each line holds a question's
// line number in the session file, its page file, the seconds spent on it, 1 for the question on
// show (else 0) and, on that line, the section the grid was filtered by (empty for all of them; a
// guide's section name holds no tab or line break); tab-separated, Windows-1252, CR LF.
// Read line by line: a damaged line costs only that line. A place whose first line does not name
// the session beside it is not read at all: it was left by a save that stopped between the
// session and its place, came with another copy of the session, or was written before places
// named their session.

#include "assembly/ExamContext.h"
#include "assembly/ExamFailure.h"
#include "sessions/SessionFailure.h"

#include <QString>

namespace talvoro {

// sessionPath with ".kse" replaced by ".lugar".
QString placePath(const QString& sessionPath);

// Writes where the exam stands beside sessionPath. Fails with PlaceNotSaved when the session
// cannot be read back or the file could not be written; an earlier place file then stays.
Outcome<SessionFailure> savePlace(const ExamContext& context, const QString& sessionPath);

struct SessionPlace {
    bool found = false;      // a place file was there
    bool belongs = false;    // and it names the session's bytes: only then is the rest read
    int damagedLines = 0;    // lines passed over
    int questionOnShow = -1; // index of the question on show, -1: none read
    QString section;         // the section filter's item; empty for all of them
};

// Reads the place of a resumed session (its questions in session file order) and sets each
// question's seconds.
SessionPlace loadPlace(ExamModel& model, const QString& sessionPath);

// Shows the grid filtered by the place's section and the question on show then, as the user's
// choice and click would, and returns what those moves had to tell. A section or question no
// longer there leaves the exam at its start; a question already on show stays selected.
[[nodiscard]] ExamNotices resumeAtPlace(ExamContext& context, const SessionPlace& place);

// What resuming a session at its saved place has to tell: the moves' notices, and the place
// file's outcome, PlaceDamaged when lines of it were passed over (what could be read is resumed
// all the same).
struct ResumedPlace {
    ExamNotices moves;
    Outcome<SessionFailure> place;
};

// loadPlace and resumeAtPlace for a session just resumed.
[[nodiscard]] ResumedPlace resumeSavedPlace(ExamContext& context, const QString& sessionPath);

} // namespace talvoro
