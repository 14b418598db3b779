/*
 * Puts a grid cell's state into words, finding its item through the order entries, then reading
 * the answer from the model and the selection from the cell itself.
 */
#include "grid/CellDescription.h"

#include "grid/CellLookup.h"

namespace talvoro {

QString cellDescription(const ExamModel& model, const QuestionGrid& grid, int row, int column) {
    const qint16 index = itemAtCell(model, qint16(row), qint16(column));
    // One index serves both tables, so it has to fit each of them.
    if (index < 0 || index >= model.questions.size() || index >= model.answers.size()) {
        return QString();
    }
    const AnswerRecord& answer = model.answers[index];
    QString state = isParentKind(model.questions[index].kind)
                        ? QStringLiteral("texto o instrucción")
                    : answer.answered ? QStringLiteral("contestada")
                                      : QStringLiteral("no contestada");
    if (answer.answered && !answer.lastAnswer.isEmpty()) {
        state += QStringLiteral(", ") + answer.lastAnswer;
    }
    if (answer.marked) {
        state += QStringLiteral(", marcada");
    }
    // Selection is recognised by its black background alone, so the colour must match the one
    // finishFill sets.
    if (grid.cell(row, column).background == Colors::black) {
        state += QStringLiteral(", seleccionada");
    }
    return state;
}

} // namespace talvoro
