/*
 * Formats dates with fixed patterns in one Spanish locale, chosen on first use and kept, so a
 * later change of the system locale does not alter the choice.
 */
#include "platform/DateWords.h"

#include <QLocale>

namespace talvoro {

namespace {

const QLocale& spanishLocale() {
    static const QLocale spanish = QLocale::system().language() == QLocale::Spanish
                                       ? QLocale::system()
                                       : QLocale(QLocale::Spanish, QLocale::Spain);
    return spanish;
}

} // namespace

QString dateAndTimeInWords(const QDateTime& moment) {
    return spanishLocale().toString(moment, QStringLiteral("d MMM yyyy, H:mm"));
}

QString dateInWords(const QDate& day) {
    return spanishLocale().toString(day, QStringLiteral("d MMM yyyy"));
}

} // namespace talvoro
