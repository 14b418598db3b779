/*
 * Holds the Spanish wording of the result outputs in one place, so that a label changed here
 * changes wherever it is used.
 */
#pragma once

// The labels the text reports and the spreadsheet sheets share.

#include <QString>

namespace talvoro {

namespace ResultLabels {
// The trailing space matters: the section name is appended directly, as in "Subárea: Álgebra".
inline const QString sectionTitle = QStringLiteral("Subárea: ");
inline const QString questionNumber = QStringLiteral("# Pregunta");
inline const QString detailScore = QStringLiteral("Correcta(1)/Incorrecta(0)");
inline const QString summaryScore = QStringLiteral("Buena(1)/Mala(0)");
inline const QString lastAnswer = QStringLiteral("Última respuesta");
inline const QString history = QStringLiteral("Histórico respuesta");
// The section trio and the exam trio below run parallel: total, points, percentage, the order in
// which the sheets pair them with their values.
inline const QString sectionTotal = QStringLiteral("Subárea - Total de puntos: ");
inline const QString sectionPoints = QStringLiteral("Subárea - Puntos obtenidos: ");
inline const QString sectionPercent = QStringLiteral("Subárea - Porcentaje de aciertos: ");
inline const QString examTotal = QStringLiteral("Total de puntos de la prueba: ");
inline const QString examPoints = QStringLiteral("Total de puntos obtenidos: ");
inline const QString examPercent = QStringLiteral("Porcentaje de aciertos: ");
} // namespace ResultLabels

} // namespace talvoro
