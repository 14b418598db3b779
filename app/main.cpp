#include "platform/ui/DialogMessages.h"
#include "shell/ProgramFolders.h"
#include "shell/ui/AppFlow.h"
#include "shell/ui/DesktopConventions.h"
#include "shell/ui/Startup.h"

#include <QApplication>
#include <cstdlib>

using namespace talvoro;

int main(int argc, char** argv) {
    prepareWebEngineStart();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvoro"));
    loadProgramResources();
    installSpanishTranslations(app);
    const ProgramFolders folders = locateProgramFolders(QCoreApplication::applicationDirPath());
    if (const std::optional<FileProblem> problem = prepareWritableFolder(folders)) {
        DialogMessages().inform(writableFolderMessage(*problem), QString(), MessageIcon::Critical);
        return EXIT_FAILURE;
    }
    installDesktopConventions(app);
    AppFlow flow(folders);
    flow.start();
    return app.exec();
}
