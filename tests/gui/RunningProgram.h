#pragma once

// The program's flow on a program folder that outlives it, with its messages recorded and its
// random draws scripted: a test can end one run and start the next on the same folder.

#include "shell/ui/AppFlow.h"
#include "tests/support/Fakes.h"

#include <deque>
#include <memory>

namespace talvoro {

struct RunningProgram {
    explicit RunningProgram(const QString& folder)
        : messages(new RecordingMessages),
          flow({folder, folder, false}, std::unique_ptr<MessagePort>(messages),
               std::make_unique<ScriptedRandom>(std::deque<double>{0.64, 0.18, 0.91, 0.37})) {}
    ExamModel& model() { return flow.context().model; }

    RecordingMessages* messages; // owned by the flow
    AppFlow flow;
};

} // namespace talvoro
