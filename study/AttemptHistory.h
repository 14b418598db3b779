#pragma once

// A finished exam recorded as an attempt in the guide folder's history: which guide the exam is an
// attempt at, and the appended line. The flow calls it once results/ has finished the exam.

#include "study/ExamGuide.h"
#include "study/HistoryFile.h"

#include <QDateTime>
#include <optional>

namespace talvoro {

// The guide of the exam: for a new session the file it was started from; for a resumed one
// the guide file of its folder with exactly the session's questions (a retake only when its
// guide does not match). A resumed session's guide is looked for in the folder once and kept in
// the model; a search that finds none is tried again next time. Empty when no guide matches.
std::optional<ExamGuide> guideOfExam(ExamModel& model);

enum class RecordStatus {
    Recorded,
    StartedAfresh, // the old file was no history at all and was kept under another name
    NoGuide,       // no guide of the folder matches the session: nothing was written
    Failed, // the history line or the answers could not be written; trying again may write them
};

struct RecordResult {
    RecordStatus status = RecordStatus::Failed;
    QString message; // what to tell the user; empty for Recorded
};

// Writes the attempt of the exam into historial.txt in its guide folder, and its answers into
// intentos.txt (by the numbers of the guide a retake was made from, when it is there). The exam
// is given its identity first if it has none, so the same work finished again, or this call
// made again, replaces its earlier lines rather than adding to them. What could not be written
// waits beside them (see PendingAttempts.h) for the next start; once this attempt is written,
// what waited in the folder is written as well.
RecordResult recordAttempt(ExamModel& model, const QDateTime& finishedAt);

inline const QString kAttemptKeptMessage =
    QStringLiteral("El intento queda guardado aparte y se anotará la próxima vez que se abra el "
                   "programa; si libera espacio ahora, pulse «Reintentar» para anotarlo ya.");
inline const QString kAttemptNotKeptMessage =
    QStringLiteral("Tampoco se pudo guardar aparte: libere espacio y pulse «Reintentar», o el "
                   "intento se perderá.");

// What the history window shows of one guide.
struct GuideHistory {
    QString guideName;         // the guide file's name without ".kgu"
    QVector<Attempt> attempts; // oldest first; only the last one's questions to go over again
    // What the window cannot show (StudyTexts words it): the history at all, when it could not
    // be read (and attempts is empty), else its damaged lines, if any.
    Outcome<HistoryFailure> read;
    QString path; // the history file
    int damagedLines = 0;
    int firstDamagedLine = 0;
};

// Reads the guide folder's history once for what the window shows of one guide.
GuideHistory guideHistory(const QString& guideFolder, const QString& guideFileName);

} // namespace talvoro
