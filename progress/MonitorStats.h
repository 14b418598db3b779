#pragma once

#include "exam/ExamContext.h"

#include <QString>

// A percentage without the percent sign, in the user's decimal format (".##", "0.##" below 1).
QString formatPercent(double x);
void refreshMonitorStats(ExamContext& context);
void resetMonitorStats(ExamContext& context);
