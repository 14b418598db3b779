#include "exam/LineColumns.h"

namespace talvoro {

LineColumns::LineColumns(QByteArrayView line) : m_line(line) {
    if (line.isEmpty()) {
        return;
    }
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '\t') {
            endColumnAt(i);
        }
    }
    endColumnAt(line.size());
}

} // namespace talvoro
