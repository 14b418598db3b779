#pragma once

#include "exam/ExamModel.h"
#include "progress/MonitorState.h"
#include "progress/MonitorTexts.h"

namespace talvoro {

// Shows the three clock counters on the monitor.
void showClock(const ExamModel& model, MonitorState& monitor);
// One tick of the elapsed-time clock (every 1000 ms), with its carries and 24-hour wrap. The
// second also counts for the question on show (never for a parent item).
void clockTick(ExamModel& model, MonitorState& monitor);

} // namespace talvoro
