#pragma once

// What the history window says about a guide's attempts beyond the figures of each one.

#include "study/AttemptRecord.h"

#include <QStringList>

namespace talvoro {

// The section names of the attempts, in the order they first appear.
QStringList sectionNamesOf(const QVector<Attempt>& attempts);

// The "% de aciertos" of the named section in the attempt (points earned of points possible), or
// nothing when the attempt has no such section, answered none of it or its points possible are
// not known (its guide could not be read).
std::optional<double> sectionPercent(const Attempt& attempt, const QString& section);

// The sentence naming the weakest section over the last three attempts (fewer when there are
// fewer): the lowest "% de aciertos" over them together (points earned of points possible),
// ties in guide order. Empty without attempts or without a section answered.
QString weakestSectionSentence(const QVector<Attempt>& attempts);

// A percentage as the history shows it: no decimals, the user's number format.
QString percentText(double percent);

// When an attempt finished, as the history shows it: day, month's short name, year and time, in
// Spanish like every text of the program (in the system's own Spanish when it speaks Spanish).
QString attemptDateText(const QDateTime& finishedAt);

// A day as the statistics show it: "5 ene 2027", in the same Spanish.
QString dayText(const QDate& day);

} // namespace talvoro
