#pragma once

#include <QString>

namespace talvoro {

// Option letters: "A" to "E" stand for the indexes 0 to 4. Exact, case-sensitive.
qint16 letterIndex(const QString& letter); // anything else gives -1
QString indexLetter(qint16 index);         // anything else gives an empty text

} // namespace talvoro
