#pragma once

// A temporary program folder holding the shipped guides and the component's cabinet, with a
// program flow whose messages are recorded and whose random draws are scripted.

#include "shell/ui/AppFlow.h"
#include "tests/support/ComponentSandbox.h"
#include "tests/support/Fakes.h"

#include <QTemporaryDir>
#include <deque>
#include <memory>

namespace talvoro {

struct SampleProgram {
    explicit SampleProgram(std::deque<double> draws = {});

    // Opens the exam window on the shipped guide of that file name as a new session; true when
    // it loaded.
    bool openGuide(const QString& guideFile);

    ExamModel& model() { return flow->context().model; }
    ProgramFolders folders() const { return {folder.path(), folder.path(), false}; }

    ComponentSandbox sandbox;
    QTemporaryDir folder;
    RecordingMessages* messages = nullptr; // owned by the flow
    std::unique_ptr<AppFlow> flow;
};

} // namespace talvoro
