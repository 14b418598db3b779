#include "shell/ui/Startup.h"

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

void prepareWebEngineStart() {
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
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
