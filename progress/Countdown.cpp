/*
 * Runs the time limit of a mock exam on the seconds kept in the model. startCountdown() sets them,
 * countdownTick() takes one off, updates the monitor and returns a step, and countdownNotice()
 * turns that step into words.
 */
#include "progress/Countdown.h"

#include "progress/MonitorTexts.h"

#include <QtGlobal>

namespace talvoro {

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kOneMinute = kSecondsPerMinute;

bool counting(const ExamModel& model) {
    return model.mode == ExamMode::MockExam;
}

} // namespace

void startCountdown(ExamModel& model, int minutes) {
    // The limit is bounded before it becomes seconds: 0 minutes gives 60 seconds and 700 gives
    // 36000.
    model.secondsLeft =
        qBound(kShortestTimeLimitMinutes, minutes, kLongestTimeLimitMinutes) * kSecondsPerMinute;
}

void showCountdown(const ExamModel& model, MonitorState& monitor) {
    monitor.setTimeLeft(counting(model) ? std::optional<int>(model.secondsLeft) : std::nullopt);
}

CountdownStep countdownTick(ExamModel& model, MonitorState& monitor) {
    if (!counting(model) || !model.guideLoaded) {
        return CountdownStep::Counting;
    }
    // Stopping at zero keeps the count from going negative while further ticks still report
    // TimeUp.
    if (model.secondsLeft > 0) {
        --model.secondsLeft;
    }
    showCountdown(model, monitor);
    // The value is tested after the second is taken off, so a warning comes on reaching its mark:
    // 11 minutes start at 660 and warn on the 60th tick, whereas 10 minutes start at 600 and go
    // straight to 599.
    switch (model.secondsLeft) {
    case 0:
        return CountdownStep::TimeUp;
    case kFirstWarningSeconds:
        return CountdownStep::TenMinutesLeft;
    case kOneMinute:
        return CountdownStep::OneMinuteLeft;
    default:
        return CountdownStep::Counting;
    }
}

QString timeLeftText(const ExamModel& model) {
    return counting(model) ? QStringLiteral("Quedan ") + timeLeftDigits(model.secondsLeft)
                           : QString();
}

QString countdownNotice(CountdownStep step) {
    switch (step) {
    case CountdownStep::Counting:
        break;
    case CountdownStep::TenMinutesLeft:
        return QStringLiteral("Quedan 10 minutos del simulacro.");
    case CountdownStep::OneMinuteLeft:
        return QStringLiteral("Queda 1 minuto del simulacro.");
    case CountdownStep::TimeUp:
        return QStringLiteral("Se acabó el tiempo del simulacro: el examen termina.");
    }
    return QString();
}

} // namespace talvoro
