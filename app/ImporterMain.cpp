// talvoro-importar: makes a guide folder from question bank files. It needs no display, so it
// runs over SSH and in scripts.

#include "importer/ImportCommand.h"
#include "shell/ProgramFolders.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace talvoro;

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const ImportCommandSetting setting{
        writableGuides(locateProgramFolders(QCoreApplication::applicationDirPath())),
        QStringLiteral(TALVORO_VERSION)};
    return runImportCommand(arguments, setting, out, err);
}
