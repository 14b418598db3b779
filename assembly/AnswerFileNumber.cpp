/*
 * Turns a grid cell into its answer file's number, using the lookup that fits the guide's layout.
 */
#include "assembly/AnswerFileNumber.h"

#include "grid/CellLookup.h"

namespace talvoro {

qint16 answerFileNumber(const ExamModel& model, qint16 row, qint16 column) {
    return model.hasParents ? qint16(findCellWithParents(model, row, column).line - 1)
                            : qint16(findCellWithSons(model, row, column) - 1);
}

} // namespace talvoro
