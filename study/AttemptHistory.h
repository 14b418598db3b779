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

enum class RecordFailure {
    NoGuide,    // no guide of the folder matches the session: nothing was written
    NotWritten, // the history line or the answers could not be written; trying again may
};

// How recording an attempt went, for the flow to tell (StudyTexts words it).
struct RecordResult {
    Outcome<RecordFailure> outcome;
    QString guideFolder;
    Outcome<HistoryFailure> history; // adding the history line
    QString historyKeptAs; // the old file was no history at all: kept here, a new one started
    bool answersWritten = true;
    bool keptAside = true;      // for NotWritten: what was not written waits beside them
    bool othersWaiting = false; // recorded, but what waited from before could not all be
};

// Writes the attempt of the exam into historial.txt in its guide folder, and its answers into
// intentos.txt (by the numbers of the guide a retake was made from, when it is there). The exam
// is given its identity first if it has none, so the same work finished again, or this call
// made again, replaces its earlier lines rather than adding to them. What could not be written
// waits beside them (see PendingAttempts.h) for the next start; once this attempt is written,
// what waited in the folder is written as well. Fails with NoGuide writing nothing, or with
// NotWritten when the history line or the answers could not be written (the result says which,
// and whether they wait beside them).
RecordResult recordAttempt(ExamModel& model, const QDateTime& finishedAt);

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
