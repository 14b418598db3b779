#pragma once

#include "exam/ExamContext.h"

// Filling the question grid from the navigation order: all sections, or one section.
void sizeQuestionGrid(QuestionGrid& grid, int itemCount);
void fillGridWithParents(ExamContext& context);
void fillGridWithSons(ExamContext& context);
void fillSectionWithParents(ExamContext& context, int sectionIndex);
void fillSectionWithSons(ExamContext& context, int sectionIndex);

// The section filter: the user picked entry `item` of cmbSecciones (0 = all questions).
void selectSection(ExamContext& context, int item);
