/*
 * Runs the real application flow for GUI tests, with recorded messages and scripted random draws
 * in place of dialogs and chance. A program starts either on a temporary copy of the sample
 * content or through the folder lookup and preparation of a real start, and both routes end in the
 * same flow setup. From there a test opens a guide, waits for its answer page, clicks an option,
 * finishes the exam and shows the history, all on the one exam model the flow owns.
 */
#include "tests/gui/SampleProgram.h"

#include "pages/ScriptHost.h"
#include "pages/ui/HtmlView.h"
#include "shell/GuideCatalog.h"
#include "shell/ui/Startup.h"
#include "tests/gui/PageInput.h"
#include "tests/support/RecordingSpreadsheet.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

using namespace talvoro;

SampleProgram::SampleProgram(std::deque<double> draws, const QString& folderPrefix)
    : folder(QDir::tempPath() + QLatin1Char('/') + folderPrefix + QStringLiteral("-XXXXXX")) {
    copyTree(QStringLiteral(TALVORO_CONTENT_DIR "/MisGuias"),
             folder.filePath(QStringLiteral("MisGuias")));
    QFile::copy(QStringLiteral(TALVORO_PROGRAM_DIR "/Respolt.cab"),
                folder.filePath(QStringLiteral("Respolt.cab")));
    startFlow({folder.path(), folder.path(), false}, std::move(draws));
}

SampleProgram::SampleProgram(const QString& executableFolder, std::deque<double> draws) {
    const ProgramFolders found = locateProgramFolders(executableFolder);
    // A failed preparation is kept in startProblem and the start still goes on, so a test can look
    // at both.
    if (const Outcome<FolderFailure> prepared = prepareWritableFolder(found); !prepared) {
        startProblem = prepared.failure();
    }
    tidyAfterEarlierRuns(found);
    startFlow(found, std::move(draws));
}

void SampleProgram::startFlow(const ProgramFolders& folders, std::deque<double> draws) {
    auto recorded = std::make_unique<RecordingMessages>();
    // The flow takes ownership of the recorder; this plain pointer keeps it readable and is valid
    // only while the flow keeps it.
    messages = recorded.get();
    flow = std::make_unique<AppFlow>(folders, std::move(recorded),
                                     std::make_unique<ScriptedRandom>(std::move(draws)));
}

bool talvoro::openGuideAsNewSession(AppFlow& flow, const QString& guideFile, ExamMode mode) {
    ExamModel& model = flow.context().model;
    // The reset comes first so that the mode and newSession set below are not lost to it.
    resetSessionState(model, flow.programFolders());
    model.mode = mode;
    const int choice = int(findGuides(model).indexOf(guideFile));
    if (choice < 0) {
        return false;
    }
    selectGuide(model, choice);
    model.newSession = 1;
    flow.showExamWindow();
    return flow.examWindow() && model.guideLoaded;
}

bool SampleProgram::openGuide(const QString& guideFile, ExamMode mode) {
    return openGuideAsNewSession(*flow, guideFile, mode);
}

HtmlView* SampleProgram::loadedAnswerView() {
    QWidget* window = flow->examWindow();
    auto* view = window ? window->findChild<HtmlView*>(QStringLiteral("webExplorador2")) : nullptr;
    // Only a load that finishes after this point counts, so call it while the page is still
    // loading; a timeout gives null.
    QSignalSpy loaded(view, &HtmlView::loadFinished);
    return view && loaded.wait(kPageTimeout) ? view : nullptr;
}

QString SampleProgram::answerFilePath() {
    const std::optional<AnswerScript> script = readAnswerScript(
        readWhole(model().guideFolder + QStringLiteral("temporaryOutputBody.htm")));
    // The two parts are joined with no separator added, so the folder must already end in one.
    return script ? script->folder + script->fileName : QString();
}

bool SampleProgram::clickOption(HtmlView* view, const QString& letter) {
    return clickElement(*view,
                        QStringLiteral("input[name='optRespuesta'][value='%1']").arg(letter));
}

void SampleProgram::finishWithTextReports() {
    RecordingSpreadsheet spreadsheet;
    spreadsheet.failAtOperation = 1;
    RecordingEditor editor;
    flow->finishExam(spreadsheet, editor);
    // Windows closed with deleteLater are destroyed here, so later lookups do not find them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SampleProgram::showHistory(const QString& guideFile) {
    resetSessionState(model(), folders());
    flow->showHistory(int(findGuides(model()).indexOf(guideFile)));
}
