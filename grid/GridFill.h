#pragma once

#include "exam/ExamModel.h"
#include "grid/QuestionGrid.h"
#include "grid/SectionList.h"

#include <optional>

namespace talvoro {

// Filling the question grid (grdPreguntas) from the navigation order, grouped by section in
// section-table order: all sections, or one section. Every fill stores in each order entry the
// cell it placed the entry in, and -1, -1 in every entry it did not place, so that no cell maps
// to an entry the grid does not show. Afterwards cell (0, 0) is current and selected.

// Four columns and the rows for itemCount items, with one or two empty rows after the last.
void sizeQuestionGrid(QuestionGrid& grid, int itemCount);
// Full fills. Each returns the number of questions of the guide, the total the monitor shows.
int fillGridWithParents(ExamModel& model, QuestionGrid& grid);
int fillGridWithSons(ExamModel& model, QuestionGrid& grid);
// One-section fills; sectionIndex is the 0-based index into sections.
void fillSectionWithParents(ExamModel& model, QuestionGrid& grid, int sectionIndex);
void fillSectionWithSons(ExamModel& model, QuestionGrid& grid, int sectionIndex);

// The section filter: the user picked entry `item` of the section list (0 = all questions). Does
// nothing while a guide is loading. Returns the full fill's number of questions when it refilled
// the grid with all questions, and nothing otherwise.
std::optional<int> selectSection(ExamModel& model, QuestionGrid& grid, SectionList& sectionList,
                                 int item);

} // namespace talvoro
