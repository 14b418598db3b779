#pragma once

#include "exam/ExamContext.h"

// Takes over the answer file of the question on show: when the page wrote one, its last line
// becomes the question's answer, is appended to its history and scored all-or-nothing against
// the correct option's display position; the monitor's statistics follow. Without an answer
// file nothing changes.
void recordAnswer(ExamContext& context);

// Tallies over the question records (indexes 0 to count - 1, the spare last record left out).
qint16 countAnswered(const QVector<AnswerRecord>& answers);
// Only answered records count.
qint16 sumPointsEarned(const QVector<AnswerRecord>& answers);
