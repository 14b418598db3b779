#pragma once

// The attempts question by question, kept in a guide folder as "intentos.txt": a first line
// naming the columns, then one line per question of each finished attempt, tab-separated,
// Windows-1252, CR LF: the guide's name, the attempt's date and time (ISO 8601, as in the
// history), the guide number, the letter chosen (empty when not answered), the correct letter,
// the points earned, the seconds spent on it, 1 when it was marked for review, else 0, and the
// attempt's identity (see AttemptIdentity.h; lines written by earlier versions end before it),
// then the guide letters in the order they were shown ("CAB", the first under A), only on a line
// whose options were not shown in the guide's order (its identity may then be empty), and last
// the way the attempt was taken, "Estudio" or "Simulacro", only on the lines of such an attempt (a
// line that ends before it is of an "Examen"), and last 1 on a line whose answer the student
// doubted; the columns before a written one may be empty.
// The lines of one attempt stand together. A name's tabs, line breaks and backslashes are
// written as \t, \r, \n and \\. Read line by line: a damaged line costs only that line.

#include "platform/Result.h"
#include "study/AttemptAnswers.h"

#include <QVector>

namespace talvoro {

inline const QString kAttemptAnswersFileName = QStringLiteral("intentos.txt");

// The first line of the file.
QString attemptAnswersHeader();
// The lines of one attempt, each ended by CR LF.
QString attemptAnswersLines(const AttemptAnswers& attempt);

enum class AttemptAnswersFailure {
    Unreadable, // reading: the file is there but could not be opened (subject: its path)
    Unwritable, // adding: nothing was written, the file stays as it was (subject: its path)
};

struct AttemptAnswersRead {
    QVector<AttemptAnswers> attempts; // in file order, every guide of the folder
    int damagedLines = 0;             // lines passed over
    int firstDamagedLine = 0;         // 1-based; 0: none
};

using AttemptAnswersReadResult = Result<AttemptAnswersRead, AttemptAnswersFailure>;

// Every attempt of the file at path. An absent file holds no attempts and is no fault, and a
// damaged line is passed over and counted while the others are read; fails with Unreadable
// only when the file is there but cannot be opened.
AttemptAnswersReadResult readAttemptAnswers(const QString& path);

// Adds the attempt's lines at the end of the file, creating it with its header when missing. An
// attempt with an identity stands once: lines of it already there (the same work finished
// before) are taken out. The whole new file is written beside the old one and renamed over it,
// so the other lines already there are never lost, damaged ones included. Fails with
// Unwritable when nothing could be written (the file then as it was).
Outcome<AttemptAnswersFailure> appendAttemptAnswers(const QString& path,
                                                    const AttemptAnswers& attempt);

// What a read of the file could not take in, for the student to be told (StudyTexts words it):
// the file at all, when it could not be read, else its damaged lines, if any.
struct AttemptAnswersDamage {
    Outcome<AttemptAnswersFailure> read;
    QString path;
    int damagedLines = 0;
    int firstDamagedLine = 0;
};

AttemptAnswersDamage damageOf(const AttemptAnswersReadResult& read, const QString& path);

// The attempts a read holds; none when the file could not be read.
const QVector<AttemptAnswers>& attemptsOf(const AttemptAnswersReadResult& read);

// The attempts at one guide, oldest first.
QVector<AttemptAnswers> attemptAnswersAt(const QVector<AttemptAnswers>& attempts,
                                         const QString& guide);

// The attempt of the guide finished at that moment (to the second), or null.
const AttemptAnswers* findAttemptAnswers(const QVector<AttemptAnswers>& attempts,
                                         const QString& guide, const QDateTime& finishedAt);

} // namespace talvoro
