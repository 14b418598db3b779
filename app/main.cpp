#include "shell/ui/AppFlow.h"
#include "shell/ui/Startup.h"

#include <QApplication>

using namespace talvoro;

int main(int argc, char** argv) {
    prepareWebEngineStart();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvoro"));
    loadProgramResources();
    installSpanishTranslations(app);
    AppFlow flow(QCoreApplication::applicationDirPath());
    flow.start();
    return app.exec();
}
