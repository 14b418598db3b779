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
    // Without it the pages' text and options never reach the accessibility bus, even with a
    // screen reader running; the flags the user set stay.
    const QByteArray accessible("--force-renderer-accessibility");
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.split(' ').contains(accessible)) {
        flags = flags.isEmpty() ? accessible : flags + ' ' + accessible;
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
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
