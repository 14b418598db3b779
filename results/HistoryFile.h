#pragma once

// The history of attempts kept in a guide folder, historial.txt: a first line naming the
// columns, then one line per finished attempt, tab-separated, Windows-1252, CR LF. A line holds
// the guide, the date and time (ISO 8601), the time spent, questions answered, correct and in
// all, points earned and possible, then four columns per section (name, answered, correct,
// points) and last the guide numbers to go over again, separated by commas. Tabs, line breaks
// and backslashes inside a name are written as \t, \r, \n and \\.

#include "results/AttemptRecord.h"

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
// The attempt of one line; empty when the line is not one this program writes.
std::optional<Attempt> parseHistoryLine(const QString& line);

enum class HistoryStatus {
    Missing, // no history yet
    Read,
    Damaged, // unreadable, or a line that cannot be parsed
};

struct HistoryReadResult {
    HistoryStatus status = HistoryStatus::Missing;
    QVector<Attempt> attempts; // in file order, oldest first; every guide of the folder
    int damagedLine = 0;       // 1-based, for Damaged
};

HistoryReadResult readHistory(const QString& path);

// The attempts at one guide, oldest first.
QVector<Attempt> attemptsAt(const QVector<Attempt>& attempts, const QString& guide);

enum class HistoryAppendStatus {
    Appended,
    StartedAfresh, // the old file could not be parsed: it was kept under another name
    Failed,        // nothing was written; the file stays as it was
};

struct HistoryAppendResult {
    HistoryAppendStatus status = HistoryAppendStatus::Failed;
    QString keptAs; // for StartedAfresh: the full path the damaged file now has
};

// Adds the attempt's line to the history at path, creating it with its header when missing.
// The whole new file is written beside the old one and renamed over it, so a crash or a full
// disk never loses the lines already there. A file that cannot be parsed is renamed to
// "historial (dañado).txt" (or "historial (dañado 2).txt" and so on) and a new one is started.
HistoryAppendResult appendToHistory(const QString& path, const Attempt& attempt);

// The message for an append that did not simply succeed; empty for Appended.
QString historyAppendMessage(const HistoryAppendResult& result, const QString& path);

} // namespace talvoro
