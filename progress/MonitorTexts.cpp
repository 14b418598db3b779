#include "progress/MonitorTexts.h"

#include <QLocale>

namespace talvoro {

QString clockDigits(qint16 value) {
    if (value >= 0 && value <= 9) {
        return QLatin1Char('0') + QString::number(value);
    }
    return QString::number(value);
}

QString formatPercent(double x) {
    QString digits = QString::number(x, 'f', 2);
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
