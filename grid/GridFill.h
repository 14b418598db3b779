#pragma once

#include "exam/ExamContext.h"

// Filling the question grid (grdPreguntas) from the navigation order, grouped by section in
// section-table order: all sections, or one section. Every fill stores in each order entry the
// cell it placed the entry in, and -1, -1 in every entry it did not place, so that no cell maps
// to an entry the grid does not show. Afterwards cell (0, 0) is current and selected.

// Four columns and the rows for itemCount items, with one or two empty rows after the last.
void sizeQuestionGrid(QuestionGrid& grid, int itemCount);
// Full fills; they also write the number of questions into lblTotalreactivos.
void fillGridWithParents(ExamContext& context);
void fillGridWithSons(ExamContext& context);
// One-section fills; sectionIndex is the 0-based index into sections.
void fillSectionWithParents(ExamContext& context, int sectionIndex);
void fillSectionWithSons(ExamContext& context, int sectionIndex);

// The section filter: the user picked entry `item` of cmbSecciones (0 = all questions). Does
// nothing while a guide is loading.
void selectSection(ExamContext& context, int item);
