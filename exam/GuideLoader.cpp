/*
 * Picks one field out of a separated line by position, and opens an exam by passing the model's
 * newSession flag to loadGuide.
 */
#include "exam/GuideLoader.h"

// Placeholders until the loader lands.
QString splitField(const QString& line, const QString& separator, int n) {
    const QStringList pieces = line.isEmpty() ? QStringList() : line.split(separator);
    // Positions count from 1: for "a,b" cut at ",", 2 gives "b", while 0 or 3 gives "ERROR".
    return n >= 1 && n <= pieces.size() ? pieces.at(n - 1) : QStringLiteral("ERROR");
}

void loadGuide(ExamContext&, qint16) {}

void openExam(ExamContext& context) {
    loadGuide(context, context.model.newSession);
}
