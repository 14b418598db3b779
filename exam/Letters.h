#pragma once

#include <QString>
#include <QStringView>

namespace talvoro {

// Option letters: "A" to "E" stand for the indexes 0 to 4. Exact, case-sensitive.

// The index of a letter; anything else gives -1. Inline: every line of a file is checked by it.
inline qint16 letterIndex(QStringView letter) {
    if (letter.size() != 1) {
        return -1;
    }
    const char16_t c = letter.front().unicode();
    return (c >= u'A' && c <= u'E') ? qint16(c - u'A') : qint16(-1);
}

QString indexLetter(qint16 index); // anything else gives an empty text

} // namespace talvoro
