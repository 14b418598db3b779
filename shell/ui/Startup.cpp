#include "shell/ui/Startup.h"

#include "importer/ImportLeftovers.h"
#include "platform/UnpackedComponents.h"
#include "platform/ui/Cabinet.h"
#include "shell/ProgramFolders.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <unistd.h>

// Q_INIT_RESOURCE declares the resource initialiser where it is used, which must be outside any
// namespace.
static void initProgramResources() {
    Q_INIT_RESOURCE(resources);
}

namespace talvoro {

void tidyAfterEarlierRuns(const ProgramFolders& folders) {
    tidyImportFolder(writableGuides(folders));
    retireUnpackedComponents(shippedComponentLibrary(folders.shipped));
}

void prepareWebEngineStart() {
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    // Without the first the pages' text and options never reach the accessibility bus, even
    // with a screen reader running; the second gives the engine's own texts (form controls,
    // tooltips) in Spanish. The flags the user set stay.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    for (const QByteArray& flag :
         {QByteArray("--force-renderer-accessibility"), QByteArray("--lang=es")}) {
        if (!flags.split(' ').contains(flag)) {
            flags = flags.isEmpty() ? flag : flags + ' ' + flag;
        }
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void loadProgramResources() {
    initProgramResources();
}

void installSpanishTranslations(QApplication& app) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_es"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

} // namespace talvoro
