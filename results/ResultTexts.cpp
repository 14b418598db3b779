/*
 * Words the messages about the text reports, putting the score, when there is one, in a paragraph
 * of its own at the end.
 */
#include "results/ResultTexts.h"

namespace talvoro {

namespace {

// A message about the reports with the score below it, when one is given.
QString withScore(const QString& message, const QString& score) {
    return score.isEmpty() ? message : message + QStringLiteral("\n\n") + score;
}

} // namespace

// Only the subject is used, which writeReport sets to the path it could not write.
UserMessage describe(const Failure<ReportFailure>& failure) {
    return {QStringLiteral("No se pudo escribir el archivo de resultados %1.").arg(failure.subject),
            QString(), MessageIcon::Critical};
}

UserMessage summaryReportMessage(const QString& score) {
    return {withScore(QStringLiteral("Los siguientes archivos puede verlos mejor en Excel si "
                                     "cuenta con él instalado"),
                      score),
            QString(), MessageIcon::None};
}

UserMessage reportsNotOpenedMessage(const QStringList& paths, const QString& score) {
    // The paths are filled in before withScore appends the score, so a "%1" inside the score would
    // not be replaced.
    return {withScore(QStringLiteral("No hay ningún programa que abra archivos de texto en este "
                                     "equipo. Los resultados quedaron guardados en:\n%1")
                          .arg(paths.join(QLatin1Char('\n'))),
                      score),
            QStringLiteral("Resultados"), MessageIcon::Information};
}

} // namespace talvoro
