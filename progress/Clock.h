#pragma once

#include "exam/ExamContext.h"

// A clock value as the monitor shows it: two digits below 10, its digits otherwise.
QString clockDigits(qint16 value);
// Shows the three clock counters on the monitor.
void showClock(ExamContext& context);
// One tick of the elapsed-time clock (every 1000 ms), with its carries and 24-hour wrap.
void clockTick(ExamContext& context);
