#include "shell/BankImportStep.h"

#include "importer/BankImport.h"
#include "platform/HeapReuse.h"
#include "shell/BankFileChooser.h"
#include "shell/ImportProgressView.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QThread>
#include <memory>

namespace talvoro {

namespace {

// Runs the import on a thread of its own. Each progress report waits for the view's answer on
// this thread, which keeps its events going meanwhile, so the view sees every report in order
// and its last answer comes before the guide is put in place.
ImportOutcome importOffTheInterface(const ImportRequest& request, ImportProgressView& view) {
    QObject viewSide;
    const ImportProgress progress = [&](qsizetype done, qsizetype total) {
        bool keepGoing = true;
        QMetaObject::invokeMethod(
            &viewSide, [&] { keepGoing = view.update(done, total); }, Qt::BlockingQueuedConnection);
        return keepGoing;
    };
    ImportOutcome outcome;
    const std::unique_ptr<QThread> worker(
        QThread::create([&] { outcome = importBanks(request, progress); }));
    QEventLoop untilDone;
    QObject::connect(worker.get(), &QThread::finished, &untilDone, &QEventLoop::quit);
    view.start(importedGuideName(request));
    worker->start();
    untilDone.exec();
    worker->wait();
    view.finish();
    return outcome;
}

} // namespace

std::optional<ImportRequest> bankImportRequest(BankFileChooser& chooser,
                                               const QString& guidesFolder) {
    ImportRequest request;
    request.inputs = chooser.chooseBankFiles();
    if (request.inputs.isEmpty()) {
        return std::nullopt;
    }
    request.destination = guidesFolder;
    return request;
}

std::optional<QString> guideToReplace(const ImportRequest& request) {
    const QString name = importedGuideName(request);
    if (!QFileInfo::exists(QDir(request.destination).filePath(name))) {
        return std::nullopt;
    }
    return name;
}

std::optional<BankImportReport> importQuestionBanks(const ImportRequest& request,
                                                    ImportProgressView& progress) {
    BankImportReport report;
    {
        const ImportOutcome outcome = importOffTheInterface(request, progress);
        for (const QString& line : outcome.summary) {
            report.summary.append(visibleControls(line));
        }
        for (const QString& note : outcome.notes) {
            report.notes.append(visibleControls(note));
        }
        report.status = outcome.status;
    }
    // A large bank's questions and report lines are gone now; their memory goes back too.
    returnFreedHeap();
    if (report.status == ImportStatus::Cancelled) {
        return std::nullopt;
    }
    return report;
}

} // namespace talvoro
