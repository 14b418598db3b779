#include "exam/Letters.h"

namespace talvoro {

qint16 letterIndex(QStringView letter) {
    if (letter.size() != 1) {
        return -1;
    }
    const char16_t c = letter.at(0).unicode();
    return (c >= u'A' && c <= u'E') ? qint16(c - u'A') : qint16(-1);
}

QString indexLetter(qint16 index) {
    return (index >= 0 && index <= 4) ? QString(QChar(u'A' + index)) : QString();
}

} // namespace talvoro
