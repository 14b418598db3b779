#pragma once

#include "assembly/ExamContext.h"
#include "assembly/ExamFailure.h"

namespace talvoro {

// Showing an item and moving between grid cells. What a move has to tell comes back as notices,
// in order, for the caller to show: a move that could not be made (nothing moved then) or the
// problems met making the pages of the item shown.

// Fills the grid with all questions of the guide, with or without parent items as the guide
// has them, and shows their number on the monitor.
void fillWholeGrid(ExamContext& context);

// Show the item of a grid cell: its pages in the two views and, for a question under a parent
// item, the "show parent" check box with the parent's caption and the parent page in the parent
// window's view. A cell without an item gives ItemNotFound; pages that could not be written
// leave the views empty and give Unwritable.
[[nodiscard]] ExamNotices showQuestionWithParents(ExamContext& context, qint16 row, qint16 column);
[[nodiscard]] ExamNotices showQuestionWithSons(ExamContext& context, qint16 row, qint16 column);
// Make the cell current and give it its normal colours: gray on white for a parent item, blue
// on white for an answered question, black on white otherwise.
void restoreCellWithParents(ExamContext& context, qint16 row, qint16 column);
void restoreCellWithSons(ExamContext& context, qint16 row, qint16 column);

// The three moves record the answer of the question on show before anything else. A step past
// either end gives NoMoreItems, a click on an empty cell NotAQuestion.
[[nodiscard]] ExamNotices stepForward(ExamContext& context); // "Siguiente"
[[nodiscard]] ExamNotices stepBack(ExamContext& context);    // "Atrás"
[[nodiscard]] ExamNotices clickCell(ExamContext& context, qint16 row, qint16 column);
// The section filter: refills the grid with the chosen section (0: all of them) and shows the
// item of its first cell, where the selected look is, so the grid and the page agree. The answer
// of the question on show is recorded first; a section without items leaves the page as it was.
[[nodiscard]] ExamNotices chooseSection(ExamContext& context, int item);
// Shows the question at `index` of questions as a click on its cell does; when the section on
// show does not hold it, every section is shown first. Fails with ItemNotFound when no cell
// holds it, even then (the search offers only questions of the exam, which every section holds).
Result<ExamNotices, ExamFailure> goToQuestion(ExamContext& context, qint16 index);

// The "show parent" check box set by the user or from code: shows or hides the parent window.
void setParentChecked(ExamContext& context, bool checked);
// The parent window's "Cerrar".
void closeParentWindow(ExamContext& context);

} // namespace talvoro
