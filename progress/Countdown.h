#pragma once

// The time limit of a "Simulacro": the seconds left, counted down by the exam's clock tick, with
// a warning as ten minutes and then one minute are left, and the end of the exam at zero. A
// saved session keeps the seconds left and a resumed one counts on from them, so a warning
// already given before the save is not given again.

#include "exam/ExamModel.h"
#include "progress/MonitorState.h"

#include <QString>

namespace talvoro {

// The time limits a student may set, in minutes.
inline constexpr int kShortestTimeLimitMinutes = 1;
inline constexpr int kLongestTimeLimitMinutes = 600;
inline constexpr int kDefaultTimeLimitMinutes = 60;
// The seconds left at the first warning, from which the countdown stands out.
inline constexpr int kFirstWarningSeconds = 10 * 60;

// What a second of the countdown brought.
enum class CountdownStep {
    Counting,       // no countdown, or time still running with nothing to say
    TenMinutesLeft, // ten minutes are left now
    OneMinuteLeft,  // one minute is left now
    TimeUp,         // no time is left: the exam finishes (at every tick until it has)
};

// Starts the countdown of a mock exam of that many minutes.
void startCountdown(ExamModel& model, int minutes);

// Shows the time left on the monitor; nothing outside a mock exam.
void showCountdown(const ExamModel& model, MonitorState& monitor);

// One second of the countdown of a loaded mock exam (the clock tick's), shown on the monitor;
// Counting and no change outside one.
CountdownStep countdownTick(ExamModel& model, MonitorState& monitor);

// "Quedan 9:05", as the status bar shows it; empty outside a mock exam.
QString timeLeftText(const ExamModel& model);

// What is shown and said for a step; empty for Counting.
QString countdownNotice(CountdownStep step);

} // namespace talvoro
