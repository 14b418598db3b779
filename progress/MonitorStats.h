#pragma once

#include "exam/ExamModel.h"
#include "progress/MonitorState.h"
#include "progress/MonitorTexts.h"

namespace talvoro {

// The monitor's statistics from the answers table: questions answered, the percentage of the
// grid's questions answered and the grade (the "% de aciertos" of the guide's total points), red
// once half the questions are answered at a grade of 50 % or less. A divisor of 0 (no questions in
// the grid, a guide without points) shows as 0 %.
void refreshMonitorStats(const ExamModel& model, MonitorState& monitor);
// The same for an exam in which nothing is answered yet.
void resetMonitorStats(const ExamModel& model, MonitorState& monitor);

// The exam's score in the monitor's words, for the message that ends an exam: its "% de aciertos"
// as the monitor shows it and the points earned of the guide's total points, as in
// "% de aciertos : 31.82 % (7 de 22 puntos)".
QString scoreInMonitorWords(const ExamModel& model);

// Tallies over the question records (indexes 0 to count - 1, the spare last record left out).
qint16 countAnswered(const QVector<AnswerRecord>& answers);
// Only answered records count.
qint16 sumPointsEarned(const QVector<AnswerRecord>& answers);

} // namespace talvoro
