/*
 * Writes clock values, remaining time and percentages as text; only the percentages depend on the
 * locale, through its decimal separator.
 */
#include "progress/MonitorTexts.h"

#include <QLocale>

namespace talvoro {

QString clockDigits(qint16 value) {
    if (value >= 0 && value <= 9) {
        return QLatin1Char('0') + QString::number(value);
    }
    return QString::number(value);
}

QString timeLeftDigits(int seconds) {
    const int minutes = seconds / 60;
    const QString tail = QStringLiteral(":%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (minutes < 60) {
        return QString::number(minutes) + tail;
    }
    // For 7505 seconds, minutes is 125 and tail is ":05", which gives "2:05:05".
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0')) +
           tail;
}

QString formatPercent(double x) {
    QString digits = QString::number(x, 'f', 2);
    // The point ends the loop, so zeros of the integer part stay: "100.00" becomes "100." and not
    // "1".
    while (digits.endsWith(QLatin1Char('0'))) {
        digits.chop(1);
    }
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    return digits.left(point) + QLocale().decimalPoint() + digits.mid(point + 1);
}

QString percentCaption(double x) {
    return QStringLiteral("  ") + formatPercent(x) + QStringLiteral(" %");
}

} // namespace talvoro
