#include "pages/PageBuilder.h"

// Placeholders until page generation lands.
void buildQuestionPage(ExamContext&, const QString&, const QString&, qint16, qint16, qint16) {}
void buildParentPage(ExamContext&, const QString&) {}
