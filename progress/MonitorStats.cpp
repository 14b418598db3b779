#include "progress/MonitorStats.h"

// Placeholders until scoring lands.
QString formatPercent(double x) {
    return QString::number(x);
}

void refreshMonitorStats(ExamContext&) {}
void resetMonitorStats(ExamContext&) {}
