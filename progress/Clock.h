#pragma once

#include "exam/ExamModel.h"
#include "progress/MonitorState.h"

namespace talvoro {

// A clock value as the monitor shows it: two digits below 10, its digits otherwise.
QString clockDigits(qint16 value);
// Shows the three clock counters on the monitor.
void showClock(const ExamModel& model, MonitorState& monitor);
// One tick of the elapsed-time clock (every 1000 ms), with its carries and 24-hour wrap. The
// second also counts for the question on show (never for a parent item).
void clockTick(ExamModel& model, MonitorState& monitor);

} // namespace talvoro
