#include "progress/Clock.h"

// Placeholders until the clock lands.
QString clockDigits(qint16 value) {
    return QString::number(value);
}

void showClock(ExamContext&) {}
void clockTick(ExamContext&) {}
