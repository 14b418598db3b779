#include "shell/GuideCatalog.h"

// Placeholders until guide discovery lands.
void resetSessionState(ExamModel& model, const QString& programFolder) {
    model.appFolder = programFolder;
}

QStringList findGuides(ExamModel&, MessagePort&) {
    return {};
}

void selectGuide(ExamModel&, int) {}
