#include "progress/AnswerRecording.h"

// Placeholders until answer recording lands.
void recordAnswer(ExamContext&) {}

qint16 countAnswered(const QVector<AnswerRecord>&) {
    return 0;
}

qint16 sumPointsEarned(const QVector<AnswerRecord>&) {
    return 0;
}
