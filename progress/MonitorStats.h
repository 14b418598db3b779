#pragma once

#include "exam/ExamContext.h"

#include <QString>

// A percentage without the percent sign: rounded to two decimals, the integer digits ("0"
// below 1), always the user's decimal separator, then the decimals without trailing zeros
// ("100.", "12.5", "0.5", "0.").
QString formatPercent(double x);

// The monitor's statistics from the answers table: questions answered, the percentage
// answered and the grade, red once half the questions are answered at a grade of 50 % or less.
// A divisor of 0 (no questions in the grid, a guide without points) shows as 0 %.
void refreshMonitorStats(ExamContext& context);
// The same for an exam in which nothing is answered yet.
void resetMonitorStats(ExamContext& context);
