#pragma once

#include "exam/ExamContext.h"

// Takes over the answer file of the question on show, scores it and refreshes the monitor.
void recordAnswer(ExamContext& context);
qint16 countAnswered(const QVector<AnswerRecord>& answers);
qint16 sumPointsEarned(const QVector<AnswerRecord>& answers);
