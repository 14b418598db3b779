#include "platform/DateWords.h"

#include <QLocale>

namespace talvoro {

QString dateAndTimeInWords(const QDateTime& moment) {
    static const QLocale spanish = QLocale::system().language() == QLocale::Spanish
                                       ? QLocale::system()
                                       : QLocale(QLocale::Spanish, QLocale::Spain);
    return spanish.toString(moment, QStringLiteral("d MMM yyyy, H:mm"));
}

} // namespace talvoro
