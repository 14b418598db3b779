#pragma once

// Writes the exam in progress as a session file: the guide's own format with the question lines
// in the order the user saw them, renumbered, and five more columns holding the answers and the
// option order. The model is only read.

#include "exam/ExamModel.h"
#include "platform/Result.h"

namespace talvoro {

enum class SessionWriteFailure {
    Unwritable, // subject: the session file; an earlier file of that name is as it was
};

// The bytes of an open session file in Windows-1252: every line is appended with CR LF after it.
using SessionFileText = QByteArray;

// Writes guideFolder + name + ".kse", replacing a file of that name. The file is written beside
// the target and renamed over it only when complete, so a failure (Unwritable) leaves an earlier
// file as it was.
Outcome<SessionWriteFailure> saveSession(const ExamModel& model, const QString& name);

// Removes the temporary files that a save stopped half-way (a crash, a power cut) left in the
// folder. saveSession does so first; the loader too, by the names of its own listing.
void removeSessionLeftovers(const QString& guideFolder);
// Whether a file name is such a temporary file: a session's name, a dot and six letters or digits.
bool isSessionLeftover(const QString& fileName);

// The whole session file as saveSession writes it.
SessionFileText sessionFileText(const ExamModel& model);

// The three writers of the group and question blocks.
void writeGroupLines(const ExamModel& model, SessionFileText& file);
void writeQuestionLinesWithParents(const ExamModel& model, SessionFileText& file);
void writeQuestionLinesWithSons(const ExamModel& model, SessionFileText& file);

} // namespace talvoro
