#include "progress/Clock.h"

namespace talvoro {

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;

bool isPositiveMultiple(int value, int of) {
    return value > 0 && value % of == 0;
}

} // namespace

void showClock(const ExamModel& model, MonitorState& monitor) {
    monitor.setClock(model.clockHours, model.clockMinutes, model.clockSeconds);
}

// Each carry looks at the value the step before left, so stored seconds of 60 or more from a
// session count on to the next multiple of 60 before a minute is carried.
void clockTick(ExamModel& model, MonitorState& monitor) {
    const qint16 onShow = model.currentQuestion;
    if (model.guideLoaded && model.currentKind == kKindQuestion && onShow >= 0 &&
        onShow < tableCount(model.answers)) {
        ++model.answers[onShow].secondsSpent;
    }
    ++model.clockSeconds;
    if (isPositiveMultiple(model.clockSeconds, kSecondsPerMinute)) {
        ++model.clockMinutes;
        model.clockSeconds = 0;
    }
    if (isPositiveMultiple(model.clockMinutes, kMinutesPerHour)) {
        model.clockMinutes = 0;
        ++model.clockHours;
    }
    if (isPositiveMultiple(model.clockHours, kHoursPerDay)) {
        model.clockHours = 0;
    }
    showClock(model, monitor);
}

} // namespace talvoro
