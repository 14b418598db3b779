/*
 * Each function here has an empty body, so stepping, clicking a cell or showing a question leaves
 * the exam context as it was.
 */
#include "pages/Navigation.h"

// Placeholders until navigation lands.
void showQuestionWithParents(ExamContext&, qint16, qint16) {}
void showQuestionWithSons(ExamContext&, qint16, qint16) {}
void restoreCellWithParents(ExamContext&, qint16, qint16) {}
void restoreCellWithSons(ExamContext&, qint16, qint16) {}
void stepForward(ExamContext&) {}
void stepBack(ExamContext&) {}
void clickCell(ExamContext&, qint16, qint16) {}
void setParentChecked(ExamContext&, bool) {}
void closeParentWindow(ExamContext&) {}
