/*
 * Drives the mock exam countdown one tick at a time and checks the steps it reports, the seconds
 * left and the texts shown. No clock runs: a call of countdownTick takes one second off
 * secondsLeft in the model, brings the MonitorState level with it and answers Counting, a warning
 * or TimeUp. Some runs pass through the session sidecar midway, and their steps must match those
 * of an unbroken run.
 */
#include "progress/Countdown.h"

#include "sessions/SessionMode.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace talvoro;

namespace {

using Said = std::pair<int, CountdownStep>; // seconds left as the step came, and the step

// No guide is read: guideLoaded is set by hand because countdownTick counts only in a loaded mock
// exam. The limit becomes seconds, so 12 minutes start at 720.
ExamModel mockExam(int minutes) {
    ExamModel model;
    model.guideLoaded = true;
    model.mode = ExamMode::MockExam;
    startCountdown(model, minutes);
    return model;
}

// A mock exam of that limit ticked to its end and two ticks past it; saved and resumed from its
// sidecar after saveAfter ticks (none when negative), as the session dialog does.
std::vector<Said> runToTheEnd(int minutes, int saveAfter) {
    QTemporaryDir folder;
    const QString session = folder.filePath(QStringLiteral("tarde.kse"));
    writeLines(session, {QStringLiteral("una sesión")});
    ExamModel model = mockExam(minutes);
    MonitorState monitor;
    std::vector<Said> said;
    int pastTheEnd = 0;
    // Stops at the third TimeUp: the one at zero and two more, which show that the seconds stay at
    // 0 and the step repeats. A saveAfter of -1 never equals tick, so that run is not saved.
    for (int tick = 0; pastTheEnd < 3; ++tick) {
        if (tick == saveAfter) {
            EXPECT_TRUE(saveSessionMode(model, session).ok());
            // The fresh model drops the mode and the seconds, so what the next tick counts from
            // can only have come out of the sidecar.
            model = ExamModel();
            model.guideLoaded = true;
            EXPECT_TRUE(resumeSessionMode(model, session).ok());
            EXPECT_EQ(model.mode, ExamMode::MockExam);
        }
        const CountdownStep step = countdownTick(model, monitor);
        EXPECT_EQ(monitor.timeLeft(), model.secondsLeft);
        if (step != CountdownStep::Counting) {
            said.emplace_back(model.secondsLeft, step);
        }
        pastTheEnd += step == CountdownStep::TimeUp;
    }
    return said;
}

TEST(Countdown, WarnsAtTenMinutesAndOneMinuteAndEndsAtZeroAcrossASaveAndResume) {
    const Said ten{600, CountdownStep::TenMinutesLeft};
    const Said one{60, CountdownStep::OneMinuteLeft};
    const Said end{0, CountdownStep::TimeUp};
    // With 12 minutes, tick 120 brings 720 down to 600 and gives the first warning. Saved after
    // 119 ticks, the sidecar holds 601 and the warning comes on the first tick after the resume;
    // saved after 120 it holds 600, the next tick gives 599 and the warning must not come again.
    const struct {
        const char* label;
        int minutes;
        int saveAfter;
        std::vector<Said> said;
    } cases[] = {
        {"no save", 12, -1, {ten, one, end, end, end}},
        {"saved before the first warning", 12, 100, {ten, one, end, end, end}},
        {"saved a second before it: given once, after the resume",
         12,
         119,
         {ten, one, end, end, end}},
        {"saved just after it: not given again", 12, 120, {ten, one, end, end, end}},
        {"saved between the warnings", 12, 500, {ten, one, end, end, end}},
        {"saved after both", 12, 700, {ten, one, end, end, end}},
        {"a limit of ten minutes starts at the first warning, unsaid",
         10,
         -1,
         {one, end, end, end}},
        {"a limit of one minute says only its end", 1, -1, {end, end, end}},
        {"a limit below ten minutes warns at the last one", 3, 30, {one, end, end, end}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(runToTheEnd(c.minutes, c.saveAfter), c.said);
    }
}

TEST(Countdown, OnlyALoadedMockExamCountsDown) {
    const struct {
        const char* label;
        ExamMode mode;
        bool loaded;
    } cases[] = {{"Examen", ExamMode::Exam, true},
                 {"Estudio", ExamMode::Study, true},
                 {"a mock exam not loaded yet", ExamMode::MockExam, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ExamModel model = mockExam(1);
        model.mode = c.mode;
        model.guideLoaded = c.loaded;
        MonitorState monitor;
        // Twice the 60 seconds of the limit, so a countdown that ran here would have reached its
        // end.
        for (int tick = 0; tick < 120; ++tick) {
            EXPECT_EQ(countdownTick(model, monitor), CountdownStep::Counting);
        }
        EXPECT_EQ(model.secondsLeft, 60);
        EXPECT_EQ(monitor.caption(MonitorState::TimeLeft), QString());
    }
    ExamModel exam = mockExam(1);
    exam.mode = ExamMode::Exam;
    EXPECT_EQ(timeLeftText(exam), QString()) << "nothing in the status bar outside a mock exam";
}

TEST(Countdown, TimeLeftReadsAsMinutesAndSecondsWithHoursPastTheHour) {
    const struct {
        int minutes;
        int ticks;
        const char* status;
        const char* monitor;
    } cases[] = {
        {1, 0, "Quedan 1:00", "1:00"},           {12, 5, "Quedan 11:55", "11:55"},
        {1, 59, "Quedan 0:01", "0:01"},          {90, 1, "Quedan 1:29:59", "1:29:59"},
        {600, 0, "Quedan 10:00:00", "10:00:00"}, {0, 0, "Quedan 1:00", "1:00"}, // at least 1
        {601, 0, "Quedan 10:00:00", "10:00:00"},                                // at most 600
    };
    for (const auto& c : cases) {
        ExamModel model = mockExam(c.minutes);
        MonitorState monitor;
        // Puts the starting time in the monitor, which the rows with no ticks read without a
        // countdownTick to fill it.
        showCountdown(model, monitor);
        for (int tick = 0; tick < c.ticks; ++tick) {
            static_cast<void>(countdownTick(model, monitor));
        }
        EXPECT_EQ(timeLeftText(model), QString::fromUtf8(c.status)) << c.minutes;
        EXPECT_EQ(monitor.caption(MonitorState::TimeLeft), QString::fromUtf8(c.monitor))
            << c.minutes;
    }
}

} // namespace
