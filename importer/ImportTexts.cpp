/*
 * Words each kind of guide-writing failure as a Spanish phrase for the report. describe picks the
 * phrase by the failure's kind and sets the subject into it where the phrase names one;
 * targetOfSetAside works out a second path for the one kind that names two. The phrases start in
 * lower case and have no full stop because they end a longer sentence.
 */
#include "importer/ImportTexts.h"

#include <QDir>
#include <QFileInfo>

namespace talvoro {

namespace {

// The guide's own name, from where the old guide waits: <folder>/<hidden folder>/<guide name>.
QString targetOfSetAside(const QString& setAside) {
    // For "/g/.anterior-Ab12Cd/Historia" the result is "/g/Historia": path() is applied twice,
    // first to drop the guide's name and then the hidden folder.
    const QFileInfo waiting(QDir::fromNativeSeparators(setAside));
    return QDir::toNativeSeparators(QFileInfo(waiting.path()).path() + QLatin1Char('/') +
                                    waiting.fileName());
}

} // namespace

QString describe(const Failure<GuideWriteFailure>& failure) {
    const QString& subject = failure.subject;
    switch (failure.kind) {
    case GuideWriteFailure::Exists:
        // The phrase names an option that parseArguments reads, so the two must keep the same
        // spelling.
        return QStringLiteral("ya existe la carpeta «%1» (use --reemplazar para sustituirla)")
            .arg(subject);
    case GuideWriteFailure::FolderNotMade:
        return QStringLiteral("no se pudo crear la carpeta «%1»").arg(subject);
    case GuideWriteFailure::Busy:
        return QStringLiteral("otra importación está escribiendo ahora en la carpeta «%1»; "
                              "inténtelo de nuevo cuando termine")
            .arg(subject);
    case GuideWriteFailure::FolderUnwritable:
        return QStringLiteral("no se puede escribir en la carpeta «%1»").arg(subject);
    case GuideWriteFailure::FileUnwritable:
        return QStringLiteral("no se pudo escribir el archivo «%1»").arg(subject);
    case GuideWriteFailure::Stopped:
        return QStringLiteral("se detuvo la importación");
    case GuideWriteFailure::NotSetAside:
        return QStringLiteral("no se pudo apartar la guía anterior «%1»").arg(subject);
    case GuideWriteFailure::NotPlaced:
        return QStringLiteral("no se pudo poner la guía en «%1»").arg(subject);
    case GuideWriteFailure::NotPlacedNorBack:
        // Here the subject is where the old guide waits, not where it belongs. The return it
        // announces is the work of removeImportLeftovers. One arg call for both paths keeps a "%2"
        // in the first from being replaced.
        return QStringLiteral("no se pudo poner la guía en «%1» ni devolver la anterior a su "
                              "sitio; la guía anterior está en «%2» y volverá a su sitio la "
                              "próxima vez que se abra el programa o se importe en esa carpeta")
            .arg(targetOfSetAside(subject), subject);
    case GuideWriteFailure::NotAFolder:
        return QStringLiteral("«%1» no es una carpeta (quizá un enlace) y no se reemplaza")
            .arg(subject);
    case GuideWriteFailure::FolderUnreadable:
        return QStringLiteral("no se pudo leer la carpeta «%1»").arg(subject);
    // Leaves the switch for the last return, so a kind without a phrase of its own above still
    // yields one.
    case GuideWriteFailure::WorkNotCarried:
        break;
    }
    return QStringLiteral("no se pudo llevar a la guía nueva el trabajo guardado en «%1»; la guía "
                          "anterior sigue en su sitio")
        .arg(subject);
}

} // namespace talvoro
