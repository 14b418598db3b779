#include "shell/BankImportStep.h"

#include "importer/BankImport.h"
#include "importer/GuideReplacement.h"
#include "platform/HeapReuse.h"
#include "platform/MessagePort.h"
#include "shell/BankFileChooser.h"
#include "shell/ImportProgressView.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QThread>
#include <memory>

namespace talvoro {

namespace {

const QString kTitle = QStringLiteral("Importar banco de preguntas");

MessageIcon iconFor(ImportStatus status) {
    switch (status) {
    case ImportStatus::Complete:
        return MessageIcon::Information;
    case ImportStatus::Changed:
        return MessageIcon::Warning;
    case ImportStatus::Failed:
    case ImportStatus::NothingFits:
    case ImportStatus::Cancelled:
        break;
    }
    return MessageIcon::Critical;
}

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

bool importQuestionBanks(BankFileChooser& chooser, MessagePort& messages,
                         ImportProgressView& progress, const QString& guidesFolder) {
    ImportRequest request;
    request.inputs = chooser.chooseBankFiles();
    if (request.inputs.isEmpty()) {
        return false;
    }
    request.destination = guidesFolder;
    const QString name = importedGuideName(request);
    if (QFileInfo::exists(QDir(request.destination).filePath(name))) {
        if (!messages.confirm(
                QStringLiteral("Ya existe la guía «%1». ¿Desea reemplazarla? ").arg(name) +
                    kReplacementTerms,
                kTitle)) {
            return false;
        }
        request.replace = true;
    }
    QStringList summary;
    QStringList notes;
    ImportStatus status = ImportStatus::Failed;
    {
        const ImportOutcome outcome = importOffTheInterface(request, progress);
        for (const QString& line : outcome.summary) {
            summary.append(visibleControls(line));
        }
        for (const QString& note : outcome.notes) {
            notes.append(visibleControls(note));
        }
        status = outcome.status;
    }
    // A large bank's questions and report lines are gone now; their memory goes back too.
    returnFreedHeap();
    if (status == ImportStatus::Cancelled) {
        return false;
    }
    messages.report(summary.join(u'\n'), notes, kTitle, iconFor(status));
    return status == ImportStatus::Complete || status == ImportStatus::Changed;
}

} // namespace talvoro
