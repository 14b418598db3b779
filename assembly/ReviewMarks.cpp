/*
 * Keeps the review mark in the model's answers, reached only past one shared check of the question
 * on show, and turns the next marked cell into a click.
 */
#include "assembly/ReviewMarks.h"

#include "assembly/Navigation.h"
#include "grid/MarkedCells.h"

namespace talvoro {

namespace {

bool questionOnShow(const ExamModel& model) {
    const qint16 index = model.currentQuestion;
    // The range test guards the subscripts in markOnShow and setMarkOnShow.
    return index >= 0 && index < model.answers.size() && !isParentKind(model.currentKind);
}

} // namespace

std::optional<bool> markOnShow(const ExamModel& model) {
    if (!questionOnShow(model)) {
        return std::nullopt;
    }
    return model.answers[model.currentQuestion].marked;
}

void setMarkOnShow(ExamModel& model, bool marked) {
    if (questionOnShow(model)) {
        model.answers[model.currentQuestion].marked = marked;
    }
}

ExamNotices stepToNextMarked(ExamContext& context) {
    const ExamModel& model = context.model;
    const int columns = context.grid.columnCount();
    const QVector<int> questions = questionsByCell(model, context.grid.rowCount(), columns);
    // Cells are numbered row by row: with 10 columns, row 2, column 3 is cell 23, and clickCell
    // gets back 23 / 10 and 23 % 10. Without columns there is no cell, so nothing divides by zero.
    const std::optional<int> cell =
        columns > 0
            ? nextMarkedCell(model, questions, model.currentRow * columns + model.currentColumn)
            : std::nullopt;
    // A parent item has no mark, so it gives NoneMarked.
    if (!cell) {
        return {Failure<ExamFailure>{markOnShow(model).value_or(false) ? ExamFailure::NoOtherMarked
                                                                       : ExamFailure::NoneMarked,
                                     {},
                                     {}}};
    }
    return clickCell(context, qint16(*cell / columns), qint16(*cell % columns));
}

} // namespace talvoro
