/*
 * Opens a modal picker for several existing files at once, starting in the home folder; cancelling
 * it gives an empty list.
 */
#include "shell/ui/BankFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace talvoro {

QStringList BankFileDialog::chooseBankFiles() {
    return QFileDialog::getOpenFileNames(
        QApplication::activeWindow(), QStringLiteral("Importar banco de preguntas"),
        QDir::homePath(),
        QStringLiteral("Bancos de preguntas (*.txt *.gift *.xml *.csv);;Todos los archivos (*)"));
}

} // namespace talvoro
