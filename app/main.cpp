/*
 * Starts the desktop program and runs it until the event loop ends. Requests for information are
 * answered first and end the run; after them come the toolkit, the claim to be the single running
 * copy, the writable folder and finally AppFlow. Each stage can end the run, so a later one may
 * count on the earlier ones having succeeded.
 */
#include "platform/HeapReuse.h"
#include "platform/ui/DialogMessages.h"
#include "shell/ProgramFolders.h"
#include "shell/ProgramOptions.h"
#include "shell/ui/AppFlow.h"
#include "shell/ui/DesktopConventions.h"
#include "shell/ui/SingleInstance.h"
#include "shell/ui/Startup.h"
#include "shell/ui/WindowPlacement.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

using namespace talvoro;

int main(int argc, char** argv) {
    // --help and --version answer before the toolkit looks for a display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    if (const std::optional<InformationRequest> request =
            informationRequest(arguments, QStringLiteral(TALVORO_VERSION))) {
        const QByteArray text = request->text.toLocal8Bit();
        // Output is buffered, so a full disk or closed pipe may show only at the flush; both
        // results decide the exit code.
        const bool written =
            std::fwrite(text.constData(), 1, size_t(text.size()), stdout) == size_t(text.size()) &&
            std::fflush(stdout) == 0;
        return written ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    keepFreedHeapForReuse();
    prepareWebEngineStart();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvoro"));
    loadProgramResources();
    installSpanishTranslations(app);
    installDesktopConventions(app);
    // AppFlow is built only once the writable folder is ready, so messages needed before that go
    // through this object.
    DialogMessages messagesBeforeTheFlow;
    const ProgramFolders folders = locateProgramFolders(QCoreApplication::applicationDirPath());
    // A second copy stops before it writes anything.
    SingleInstance instance(folders.writable);
    // Handing over to the running copy is a normal end, hence the success code.
    if (!claimOrHandOver(instance, messagesBeforeTheFlow)) {
        return EXIT_SUCCESS;
    }
    QObject::connect(&instance, &SingleInstance::showRequested, &app, bringProgramToFront);
    if (const Outcome<FolderFailure> prepared = prepareWritableFolder(folders); !prepared) {
        messagesBeforeTheFlow.inform(writableFolderMessage(prepared.failure()), QString(),
                                     MessageIcon::Critical);
        return EXIT_FAILURE;
    }
    // Runs only after the claim and the folder preparation have succeeded, so a second copy never
    // tidies.
    tidyAfterEarlierRuns(folders);
    AppFlow flow(folders);
    flow.start();
    return app.exec();
}
