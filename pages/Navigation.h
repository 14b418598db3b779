#pragma once

#include "exam/ExamContext.h"

// Showing an item and moving between grid cells.
void showQuestionWithParents(ExamContext& context, qint16 row, qint16 column);
void showQuestionWithSons(ExamContext& context, qint16 row, qint16 column);
void restoreCellWithParents(ExamContext& context, qint16 row, qint16 column);
void restoreCellWithSons(ExamContext& context, qint16 row, qint16 column);

void stepForward(ExamContext& context); // "Siguiente"
void stepBack(ExamContext& context);    // "Atrás"
void clickCell(ExamContext& context, qint16 row, qint16 column);

// chkMuestraPadre set by the user or from code: shows or hides the parent window.
void setParentChecked(ExamContext& context, bool checked);
// frmPadre's "Cerrar".
void closeParentWindow(ExamContext& context);
