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

class HtmlView;

// Opens the exam window of the flow on the guide of that file name in its program folder as a
// new session taken that way, as the guide choice does; true when it loaded.
bool openGuideAsNewSession(AppFlow& flow, const QString& guideFile, ExamMode mode = ExamMode::Exam);

struct SampleProgram {
    // The folder's name starts with the prefix.
    explicit SampleProgram(std::deque<double> draws = {},
                           const QString& folderPrefix = QStringLiteral("talvoro"));
    // Starts as the program does from that folder: finds its folders and prepares the writable
    // one; startProblem holds what failed.
    SampleProgram(const QString& executableFolder, std::deque<double> draws);

    // Opens the exam window on the shipped guide of that file name as a new session taken that
    // way; true when it loaded.
    bool openGuide(const QString& guideFile, ExamMode mode = ExamMode::Exam);

    ExamModel& model() { return flow->context().model; }
    const ProgramFolders& folders() const { return flow->programFolders(); }

    // The exam window's answer view, once its page has loaded; null when it does not load.
    HtmlView* loadedAnswerView();
    // The answer file the page on show writes, read from its script.
    QString answerFilePath();
    // Clicks the option of that letter in the answer view as a user does, with the mouse; false
    // when the page has no such option.
    bool clickOption(HtmlView* view, const QString& letter);
    // Finishes the exam on show with the text reports, as when no spreadsheet can be driven;
    // the exam window is gone afterwards.
    void finishWithTextReports();
    // Opens the history of the guide of that file name from the start, as the guide choice's
    // "Historial" does.
    void showHistory(const QString& guideFile);

    ComponentSandbox sandbox;
    QTemporaryDir folder;
    std::optional<Failure<FolderFailure>> startProblem;
    RecordingMessages* messages = nullptr; // owned by the flow
    std::unique_ptr<AppFlow> flow;

private:
    void startFlow(const ProgramFolders& folders, std::deque<double> draws);
};

} // namespace talvoro
