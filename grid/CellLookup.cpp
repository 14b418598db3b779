#include "grid/CellLookup.h"

// Placeholders until cell lookups land.
qint16 findCellWithParents(ExamModel&, qint16, qint16) {
    return -1;
}

qint16 findCellWithSons(const ExamModel&, qint16, qint16) {
    return -1;
}
