/*
 * Starts the desktop program and runs its event loop. The steps depend on their order: a second
 * copy must stop before the writable folder is prepared, and that folder must be ready before the
 * flow starts.
 */
#include "platform/HeapReuse.h"
#include "platform/ui/DialogMessages.h"
#include "shell/ProgramFolders.h"
#include "shell/ui/AppFlow.h"
#include "shell/ui/DesktopConventions.h"
#include "shell/ui/SingleInstance.h"
#include "shell/ui/Startup.h"
#include "shell/ui/WindowPlacement.h"

#include <QApplication>
#include <cstdlib>

using namespace talvoro;

int main(int argc, char** argv) {
    keepFreedHeapForReuse();
    // Qt WebEngine needs part of its setup done before the application object exists.
    prepareWebEngineStart();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvoro"));
    loadProgramResources();
    installSpanishTranslations(app);
    installDesktopConventions(app);
    // Problems can arise before AppFlow exists, so these early steps have their own message port.
    DialogMessages messagesBeforeTheFlow;
    const ProgramFolders folders = locateProgramFolders(QCoreApplication::applicationDirPath());
    // A second copy stops before it writes anything.
    SingleInstance instance(folders.writable);
    if (!claimOrHandOver(instance, messagesBeforeTheFlow)) {
        // Giving way to another copy is a normal end, not an error.
        return EXIT_SUCCESS;
    }
    QObject::connect(&instance, &SingleInstance::showRequested, &app, bringProgramToFront);
    if (const std::optional<FileProblem> problem = prepareWritableFolder(folders)) {
        messagesBeforeTheFlow.inform(writableFolderMessage(*problem), QString(),
                                     MessageIcon::Critical);
        return EXIT_FAILURE;
    }
    AppFlow flow(folders);
    flow.start();
    return app.exec();
}
