#pragma once

// The history of attempts kept in a guide folder, historial.txt: a first line naming the
// columns, then one line per finished attempt, tab-separated, Windows-1252, CR LF. A line holds
// the guide, the date and time (ISO 8601), the time spent, questions answered, correct and in
// all, points earned and possible, then four columns per section (name, answered, correct,
// points), the guide numbers to go over again, separated by commas, and last the attempt's
// identity (see AttemptIdentity.h; lines written by earlier versions end before it). Tabs, line
// breaks and backslashes inside a name are written as \t, \r, \n and \\.

#include "platform/Result.h"
#include "study/AttemptRecord.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace talvoro {

inline const QString kHistoryFileName = QStringLiteral("historial.txt");

// Time spent as "hh:mm:ss" (hours go past 99 if need be).
QString elapsedText(int seconds);

// The first line of every history file.
QString historyHeader();

QString historyLine(const Attempt& attempt);
// The attempt of one line; empty when the line is not one this program writes: a field out of
// place, a count that is not whole digits or is larger than an int, a time whose seconds do not
// fit an int, more right than answered and the like. The line is read as the file's
// Windows-1252 bytes, so characters the code page lacks read as '?'.
std::optional<Attempt> parseHistoryLine(const QString& line);

enum class HistoryFailure {
    Unreadable, // reading: the file is there but could not be opened (subject: its path)
    Unwritable, // adding: nothing was written, the file stays as it was (subject: its path)
    // Adding: as Unwritable, and a copy of the old file made to keep it could not be removed
    // again (subject: the copy, beside the file).
    UnwritableCopyLeft,
};

struct HistoryRead {
    QVector<Attempt> attempts; // in file order, oldest first
    int damagedLines = 0;      // how many lines were skipped as damaged
    int firstDamagedLine = 0;  // the first of them (1-based); 0: none
};

using HistoryReadResult = Result<HistoryRead, HistoryFailure>;

// Every attempt of the history at path, each with its questions to go over again. A missing
// file is a history without attempts, and a damaged line is skipped and counted while the
// others are read; fails with Unreadable only when the file cannot be opened.
HistoryReadResult readHistory(const QString& path);

// The attempts a history holds as readHistory reads them; none when it cannot be read.
QVector<Attempt> historyAttempts(const QString& path);

// The attempts at one guide, oldest first; fails as readHistory does. Only the last one's questions
// to go over again are read (the others' lists stay empty and unread): a list can hold tens of
// thousands of numbers, and only the last attempt's is ever used. A line whose figures read right
// is an attempt; if the last one's list cannot be read, that line counts as damaged and the one
// before is last.
HistoryReadResult readGuideHistory(const QString& path, const QString& guide);

// The attempts at one guide, oldest first.
QVector<Attempt> attemptsAt(const QVector<Attempt>& attempts, const QString& guide);

struct HistoryAppended {
    // Empty when the line was added; else the old file was no history at all, and this is the
    // full path it is kept at while the history starts afresh.
    QString keptAs;
};

// Adds the attempt's line to the history at path, creating it with its header when missing.
// An attempt with an identity stands once: a line of it already there (the same work finished
// before) is taken out, and the new one is the last line. The other lines already there are
// kept byte for byte, damaged ones too, and the whole new file is
// written beside the old one and renamed over it, so a crash or a full disk never loses them.
// Only a file with neither the header nor any attempt line (no history at all) is first copied
// to "historial (dañado).txt" (or "historial (dañado 2).txt" and so on) and replaced by a new
// one; the old file stays at its name until the new one is complete. Leftover temporary files
// of earlier writes killed midway are removed first. Fails with Unwritable, or
// UnwritableCopyLeft, the file left as it was.
Result<HistoryAppended, HistoryFailure> appendToHistory(const QString& path,
                                                        const Attempt& attempt);

} // namespace talvoro
