#pragma once

// Every percentage the program shows is worked out here.
//
// The "% de aciertos" is one measure wherever the program's own windows and messages say it:
// points earned x 100 / points possible (percentOfPossible). The monitor's grade, each section
// and the total row of "Avance por sección", the history's table, chart and weakest-section
// sentence, and the score given when the text reports are written all show it. The review shows
// the same two figures for each question ("Puntos: earned de possible").
//
// Two other ratios carry names of their own: the monitor's share of questions answered, and the
// result reports' "Porcentaje de aciertos", which keeps the reports' long-standing rule.

namespace talvoro {

// The "% de aciertos": earned x 100 / possible; 0 when no points are possible.
double percentOfPossible(int earned, int possible);

// The monitor's "% de preguntas contestadas": answered x 100 / the questions in the question
// grid; 0 without questions.
double percentAnswered(int answered, int questions);

// The result reports' rule (both text reports and the workbook), kept as they have always
// printed it. A section's "Subárea - Porcentaje de aciertos" divides its points earned by its
// question count as the guide file gives it, not by its points possible, so it equals the "% de
// aciertos" only where every question is worth one point. The exam's "Porcentaje de aciertos"
// divides the points earned in the guide's sections by the guide's total points. Both are 0
// when the divisor is 0.
double reportSectionPercent(int sectionPoints, int questionCount);
double reportExamPercent(int overallPoints, int totalPoints);

} // namespace talvoro
