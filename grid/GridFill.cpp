#include "grid/GridFill.h"

// Placeholders until the question grid lands.
void sizeQuestionGrid(QuestionGrid& grid, int itemCount) {
    grid.setColumnCount(4);
    grid.setRowCount(itemCount / 4 + 1);
}

void fillGridWithParents(ExamContext&) {}
void fillGridWithSons(ExamContext&) {}
void fillSectionWithParents(ExamContext&, int) {}
void fillSectionWithSons(ExamContext&, int) {}

void selectSection(ExamContext& context, int item) {
    context.sectionList.select(item);
}
