/*
 * Words the messages of the guide list, the guide folders and the import from values the caller
 * already has. Nothing is shown or changed here; the caller passes the results to its message
 * port.
 */
#include "shell/ShellTexts.h"

#include "importer/GuideReplacement.h"

namespace talvoro {

namespace {

// Failed, NothingFits and Cancelled leave the switch for the icon after it, as would a value
// outside the enumeration.
MessageIcon importIcon(ImportStatus status) {
    switch (status) {
    case ImportStatus::Complete:
        return MessageIcon::Information;
    case ImportStatus::Changed:
        return MessageIcon::Warning;
    case ImportStatus::Failed:
    case ImportStatus::NothingFits:
    case ImportStatus::Cancelled:
        break;
    }
    return MessageIcon::Critical;
}

} // namespace

QString unwritableFoldersMessage(const QStringList& folders, bool installed) {
    // An installed program keeps its guides in the user's own data folder, so only the
    // permissions can be at fault there.
    const QString advice = installed
                               ? QStringLiteral("Dé permiso de escritura a su usuario sobre ellas.")
                               : QStringLiteral("Dé permiso de escritura a su usuario sobre ellas "
                                                "o instale el programa en una carpeta propia.");
    // Both values go in with a single arg call, so a "%2" inside a folder's name is left as it is.
    return QStringLiteral("El programa no puede escribir en estas carpetas de guías:\n\n%1\n\n"
                          "En ellas guarda las páginas de las preguntas, las respuestas, las "
                          "sesiones y los resultados. %2")
        .arg(folders.join(QLatin1Char('\n')), advice);
}

QString replaceGuideQuestion(const QString& guideName) {
    // The space ending the question parts it from the terms, which are added after arg has run and
    // so keep their own percent signs.
    return QStringLiteral("Ya existe la guía «%1». ¿Desea reemplazarla? ").arg(guideName) +
           kReplacementTerms;
}

UserMessage importReportMessage(const BankImportReport& report) {
    return {report.summary.join(u'\n'), kImportTitle, importIcon(report.status)};
}

} // namespace talvoro
