#pragma once

#include "exam/ExamModel.h"
#include "grid/QuestionGrid.h"
#include "grid/SectionList.h"
#include "progress/MonitorState.h"

namespace talvoro {

// Filling the question grid (grdPreguntas) from the navigation order, grouped by section in
// section-table order: all sections, or one section. Every fill stores in each order entry the
// cell it placed the entry in, and -1, -1 in every entry it did not place, so that no cell maps
// to an entry the grid does not show. Afterwards cell (0, 0) is current and selected.

// Four columns and the rows for itemCount items, with one or two empty rows after the last.
void sizeQuestionGrid(QuestionGrid& grid, int itemCount);
// Full fills; they also give the monitor the number of questions placed (lblTotalreactivos).
void fillGridWithParents(ExamModel& model, QuestionGrid& grid, MonitorState& monitor);
void fillGridWithSons(ExamModel& model, QuestionGrid& grid, MonitorState& monitor);
// One-section fills; sectionIndex is the 0-based index into sections.
void fillSectionWithParents(ExamModel& model, QuestionGrid& grid, int sectionIndex);
void fillSectionWithSons(ExamModel& model, QuestionGrid& grid, int sectionIndex);

// The section filter: the user picked entry `item` of cmbSecciones (0 = all questions). Does
// nothing while a guide is loading.
void selectSection(ExamModel& model, QuestionGrid& grid, SectionList& sectionList,
                   MonitorState& monitor, int item);

} // namespace talvoro
