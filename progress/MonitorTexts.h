#pragma once

// How the monitor writes its figures.

#include <QString>

namespace talvoro {

// A clock value as the monitor shows it: two digits below 10, its digits otherwise.
QString clockDigits(qint16 value);

// Time left as minutes and seconds ("9:05"), hours first past the hour ("1:02:03").
QString timeLeftDigits(int seconds);

// A percentage without the percent sign: rounded to two decimals, the integer digits ("0"
// below 1), always the user's decimal separator, then the decimals without trailing zeros
// ("100.", "12.5", "0.5", "0.").
QString formatPercent(double x);

// A percentage as the monitor's labels show it: two blanks, formatPercent and " %".
QString percentCaption(double x);

} // namespace talvoro
