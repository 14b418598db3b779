#pragma once

// The program with the shipped guides and the component's cabinet, with a program flow whose
// messages are recorded and whose random draws are scripted: either in a temporary program
// folder, or started as installed from an executable's folder, its data folder in the sandbox.

#include "shell/ui/AppFlow.h"
#include "tests/support/ComponentSandbox.h"
#include "tests/support/Fakes.h"

#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <optional>

namespace talvoro {

struct SampleProgram {
    explicit SampleProgram(std::deque<double> draws = {});
    // Starts as the program does from that folder: finds its folders and prepares the writable
    // one; startProblem holds what failed.
    SampleProgram(const QString& executableFolder, std::deque<double> draws);

    // Opens the exam window on the shipped guide of that file name as a new session; true when
    // it loaded.
    bool openGuide(const QString& guideFile);

    ExamModel& model() { return flow->context().model; }
    const ProgramFolders& folders() const { return flow->programFolders(); }

    ComponentSandbox sandbox;
    QTemporaryDir folder;
    std::optional<FileProblem> startProblem;
    RecordingMessages* messages = nullptr; // owned by the flow
    std::unique_ptr<AppFlow> flow;

private:
    void startFlow(const ProgramFolders& folders, std::deque<double> draws);
};

} // namespace talvoro
