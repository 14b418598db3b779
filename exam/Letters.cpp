/*
 * Turns an option index back into its letter: 2 gives "C".
 */
#include "exam/Letters.h"

namespace talvoro {

QString indexLetter(qint16 index) {
    return (index >= 0 && index <= 4) ? QString(QChar(u'A' + index)) : QString();
}

} // namespace talvoro
