// talvoro-importar: makes a guide folder from question bank files.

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
    // Qt puts the program's own name first; the command gets only what follows it.
    arguments.removeFirst();
    // The command's result becomes the exit status of the process.
    return runImportCommand(
        arguments, writableGuides(locateProgramFolders(QCoreApplication::applicationDirPath())),
        out, err);
}
