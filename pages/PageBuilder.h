#pragma once

#include "exam/ExamContext.h"

// Writes "temporaryOutputHeader.htm" (stem) and "temporaryOutputBody.htm" (answer page) into
// the guide folder for the item at `index` of questions, shown in grid cell (row, column).
void buildQuestionPage(ExamContext& context, const QString& pagePath, const QString& kind,
                       qint16 index, qint16 row, qint16 column);
// Writes "temporaryParent.htm" from section one of the parent item's page file.
void buildParentPage(ExamContext& context, const QString& pagePath);
