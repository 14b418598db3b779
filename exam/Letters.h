#pragma once

#include <QString>
#include <QStringView>

namespace talvoro {

// Option letters: "A" to "E" stand for the indexes 0 to 4. Exact, case-sensitive.
qint16 letterIndex(QStringView letter); // anything else gives -1
QString indexLetter(qint16 index);      // anything else gives an empty text

} // namespace talvoro
