/*
 * Stands in for a spreadsheet by logging operations as text and keeping the resulting names, cells
 * and visibility in memory. Sheets and workbook report to the same perform, so one running count
 * covers them both and a failure can be set at any logged step.
 */
#include "tests/support/RecordingSpreadsheet.h"

namespace talvoro {

namespace {

QString cellName(int row, int column) {
    return QStringLiteral("(%1,%2)").arg(row).arg(column);
}

} // namespace

void RecordingSheet::setName(const QString& value) {
    m_owner.perform(QStringLiteral("sheet %1 name %2").arg(m_index).arg(value));
    name = value;
}

void RecordingSheet::setVisible(bool value) {
    m_owner.perform(QStringLiteral("sheet %1 visible %2").arg(m_index).arg(value));
    visible = value;
}

// The logged width is that of the first row, so a block of 3 rows and 4 columns at row 2, column 1
// ends in "(2,1) 3x4".
void RecordingSheet::setBlock(int row, int column, const SpreadsheetBlock& block) {
    const int width = block.isEmpty() ? 0 : int(block.first().size());
    m_owner.perform(QStringLiteral("sheet %1 block %2 %3x%4")
                        .arg(m_index)
                        .arg(cellName(row, column))
                        .arg(block.size())
                        .arg(width));
    for (int r = 0; r < block.size(); ++r) {
        for (int c = 0; c < block[r].size(); ++c) {
            // A cell without a value is skipped, so it does not erase what an earlier block put
            // there.
            if (block[r][c].value.isValid()) {
                cells[{row + r, column + c}] = {block[r][c].value, block[r][c].bold};
            }
        }
    }
}

void RecordingSheet::fitColumns(int first, int last) {
    m_owner.perform(QStringLiteral("sheet %1 fit %2-%3").arg(m_index).arg(first).arg(last));
    for (int column = first; column <= last; ++column) {
        fittedColumns.append(column);
    }
}

// The operation is logged before the throw, and callers change their state only after this
// returns: a failed step appears in the log but has no effect.
void RecordingSpreadsheet::perform(const QString& operation) {
    operations.append(operation);
    if (operations.size() == failAtOperation) {
        throw SpreadsheetError("scripted failure");
    }
}

void RecordingSpreadsheet::createApplication() {
    perform(QStringLiteral("create application"));
}

void RecordingSpreadsheet::addWorkbook() {
    perform(QStringLiteral("add workbook"));
    for (int index = 1; index <= 3; ++index) {
        sheets[index] = std::make_unique<RecordingSheet>(*this, index);
    }
}

// Asking for a sheet counts as an operation even when the index is unknown, as it is for every
// index before addWorkbook.
SpreadsheetSheet& RecordingSpreadsheet::worksheet(int index) {
    perform(QStringLiteral("worksheet %1").arg(index));
    const auto found = sheets.find(index);
    if (found == sheets.end()) {
        throw SpreadsheetError("no such worksheet");
    }
    return *found->second;
}

void RecordingSpreadsheet::setApplicationVisible(bool visible) {
    perform(QStringLiteral("application visible %1").arg(visible));
    applicationVisible = visible;
}

} // namespace talvoro
