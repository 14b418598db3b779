#pragma once

// The questions marked for review, kept beside a session file in a file of the same base name
// ending in ".marcas", so the session file itself stays as every version reads it. After a first
// line naming the columns, each line holds a marked question's line number in the session file
// and its page file, tab-separated, Windows-1252, CR LF.

#include "exam/ExamModel.h"

#include <QString>

namespace talvoro {

// sessionPath with ".kse" replaced by ".marcas".
QString marksPath(const QString& sessionPath);

// The session file line (1-based) of each question of the exam, by question index, as the
// session writer numbers them; 0 for a record no line holds.
QVector<int> sessionLines(const ExamModel& model);

// Writes the marks of the exam beside sessionPath, or removes an earlier marks file when nothing
// is marked. False when the file could not be written or removed. Leftover temporary files of
// marks written when the program was killed midway are removed first.
bool saveMarks(const ExamModel& model, const QString& sessionPath);

enum class MarksStatus {
    None,    // no marks file
    Read,    // the marks are set
    Damaged, // not a marks file of this session: no mark is set
};

// Sets the marks of a resumed session from the file beside sessionPath. The exam's questions
// are in session file order then.
MarksStatus loadMarks(ExamModel& model, const QString& sessionPath);

// Told when the marks file is damaged.
inline const QString kMarksDamagedMessage =
    QStringLiteral("Las marcas de revisión de esta sesión no se pudieron leer y no se tendrán "
                   "en cuenta; la sesión se abre sin preguntas marcadas.");

// Told when the session was saved but its marks could not be.
inline const QString kMarksNotSavedMessage =
    QStringLiteral("La sesión se guardó, pero sus marcas de revisión no se pudieron guardar.");

} // namespace talvoro
