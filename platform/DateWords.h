#pragma once

#include <QDateTime>
#include <QString>

namespace talvoro {

// A moment as the student reads it, in Spanish whatever the desktop's language: "5 ene 2027,
// 4:10". The system's own Spanish is used when it speaks Spanish.
QString dateAndTimeInWords(const QDateTime& moment);

// A day in the same Spanish: "5 ene 2027".
QString dateInWords(const QDate& day);

} // namespace talvoro
